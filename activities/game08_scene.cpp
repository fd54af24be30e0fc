#include "activities/game08_scene.h"

#include "activities/card_table.h"
#include "app/random_draw.h"
#include "app/screen.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/touch.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::Sequence;

namespace {
constexpr float kTopRowOffset = 0.5f;  // card widths from the screen's middle
constexpr float kBottomRowOffset = -0.7f;

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

engine::Scene* Game08Scene::createScene() { return createScreenScene<Game08Scene>(); }
Game08Scene* Game08Scene::create() { return createScreen<Game08Scene>(); }

void Game08Scene::buildBackgroundPieces() {
  float cw = 0;  // read from card 2, then used for the bottom row too
  layCardRow(this, vw, vh, kTopRowOffset, cw, &cards_[1]);
  layCardRow(this, vw, vh, kBottomRowOffset, cw, &cards_[4]);
  deal();
}

// A random order of the six cards; the first two get the first picture drawn,
// the next two the second, the last two the third.
void Game08Scene::deal() {
  std::vector<int> slots = randomDistinct(kCards, kCards);
  std::vector<int> pictures = randomDistinct(kPictures, kPictures);
  for (int i = 0; i < kCards; ++i) cardPicture[slots[i]] = pictures[i / 2];
  for (int k = 1; k <= kCards; ++k) cardState[k] = kFaceDown;
  openCount = 0;
}

// Taken from the build on, while the question is spoken too.
bool Game08Scene::onTouchBegan(engine::Touch* touch) {
  if (openCount >= 2) return true;  // the turn is being compared or turned back
  engine::Vec2 at = touch->getLocation();
  for (int k = 1; k <= kCards; ++k) {
    // The box as it is now: a card narrowed by its turning is narrower.
    if (cardState[k] != kFaceDown || !cards_[k]->getBoundingBox().containsPoint(at)) continue;
    if (openCount == 0) {
      cardState[k] = kTurnedFirst;
      firstCard = k;
      firstPicture = cardPicture[k];
    } else {
      cardState[k] = kTurnedSecond;
      secondCard = k;
      secondPicture = cardPicture[k];
    }
    pendingCard = k;
    fn_callOpen();
    break;
  }
  return true;
}

void Game08Scene::fn_check() {
  if (firstPicture == secondPicture) {
    // Both stay up; their states keep them out of every later turn.
    openCount = 0;
    pairsFound += 1;
    fn_playRightSound();
    return;
  }
  float d = 0.05f * cards_[1]->getBoundingBox().size.width;
  for (int k : {firstCard, secondCard}) cards_[k]->runAction(engine::autoreleased<Sequence>(shakeMoves(d, 1)));
  // openCount stays 2: taps wait until both are face down again.
  engine::runAfter(this, 0.5, [this] { fn_callClose(); });
}

void Game08Scene::fn_playRightSound() {
  audio().playEffect("audio/0_right.mp3");
  if (pairsFound == kPictures) endActivity();
}

void Game08Scene::fn_playWrongSound() { audio().playEffect("audio/0_wrong.mp3"); }

void Game08Scene::endActivity() {
  closeControlBar(/*questionStaysEnabled=*/true);  // faded, it still replays the question
  markCompleted();
  engine::runAfter(this, 2.0, [this] { fn_stars(); });
}
