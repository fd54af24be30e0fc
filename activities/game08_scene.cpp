#include "activities/game08_scene.h"

#include "activities/card_table.h"
#include "activities/card_turn.h"
#include "app/numbered_path.h"
#include "app/random_draw.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/input/touch.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::Sequence;

namespace {
constexpr float kTopRowOffset = 0.5f;  // card widths from the screen's middle
constexpr float kBottomRowOffset = -0.7f;

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

void Game08Scene::buildBackgroundPieces() {
  float cw = 0;  // read from card 2, then used for the bottom row too
  layCardRow(this, vw(), vh(), kTopRowOffset, cw, &cards_[1]);
  layCardRow(this, vw(), vh(), kBottomRowOffset, cw, &cards_[4]);
  deal();
}

// Once the control bar stands: the table fitted to the screen (as laid where
// the whole design area shows); a turned card squares up to that size.
void Game08Scene::buildField() { cardScale_ = fitField({cards_ + 1, cards_ + 1 + kCards}).scale; }

// A random order of the six cards; the first two get the first picture drawn,
// the next two the second, the last two the third.
void Game08Scene::deal() {
  std::vector<int> slots = randomDistinct(kCards, kCards);
  std::vector<int> pictures = randomDistinct(kPictures, kPictures);
  for (int i = 0; i < kCards; ++i) s_.cardPicture[slots[i]] = pictures[i / 2];
  for (int k = 1; k <= kCards; ++k) s_.cardState[k] = State::kFaceDown;
  s_.openCount = 0;
}

// Taken from the build on, while the question is spoken too.
bool Game08Scene::onTouchBegan(engine::Touch* touch) {
  if (s_.openCount >= 2) return true;  // the turn is being compared or turned back
  auto faceDown = [this](int c) { return s_.cardState[c] == State::kFaceDown; };
  int k = cardUnder(touch->getLocation(), cards_, kCards, faceDown);
  if (k == 0) return true;
  if (s_.openCount == 0) {
    s_.cardState[k] = State::kTurnedFirst;
    s_.firstCard = k;
    s_.firstPicture = s_.cardPicture[k];
  } else {
    s_.cardState[k] = State::kTurnedSecond;
    s_.secondCard = k;
    s_.secondPicture = s_.cardPicture[k];
  }
  s_.pendingCard = k;
  fn_callOpen();
  return true;
}

void Game08Scene::fn_check() {
  if (s_.firstPicture == s_.secondPicture) {
    // Both stay up; their states keep them out of every later turn.
    s_.openCount = 0;
    s_.pairsFound += 1;
    fn_playRightSound();
    return;
  }
  float d = kShakeDistance * cards_[1]->getBoundingBox().size.width;
  for (int k : {s_.firstCard, s_.secondCard}) cards_[k]->runAction(engine::autoreleased<Sequence>(shakeMoves(d, 1)));
  // s_.openCount stays 2: taps wait until both are face down again.
  engine::runAfter(this, 0.5, [this] { fn_callClose(); });
}

void Game08Scene::fn_playRightSound() {
  audio().playEffect("audio/0_right.mp3");
  if (s_.pairsFound == kPictures) endActivity();
}

void Game08Scene::fn_playWrongSound() { audio().playEffect("audio/0_wrong.mp3"); }

void Game08Scene::endActivity() {
  controlBar().close();  // faded, the question no longer answers: nothing replays over the praise
  markCompleted();
  engine::runAfter(this, 2.0, [this] { fn_stars(); });
}

// ---- the turns: the first and the second card of a turn up (they may
// overlap), and both back down after a mismatch ----

void Game08Scene::fn_callOpen() {
  int k = s_.pendingCard;
  if (k < 1 || k > kCards || s_.openCount >= 2) {
    engine::log("activity 8: card %d cannot be turned now", k);
    return;
  }
  s_.openCount += 1;
  bool first = s_.openCount == 1;
  (first ? s_.open1Card : s_.open2Card) = k;
  // Half-way the face shows and speaks; at the end every card is squared up,
  // one still turning too (its own next tick sets it back).
  (first ? open1Turn_ : open2Turn_)
      .start(
          {cards_[k]},
          [this, k] {
            cards_[k]->setTexture(numberedPath("game_8/8_card_%d.png", s_.cardPicture[k]));
            audio().playEffect(numberedPath("audio/8_%d.mp3", s_.cardPicture[k]));
          },
          [this, first] {
            squareAllCards();
            if (!first) fn_check();
          });
}

void Game08Scene::squareAllCards() {
  for (int k = 1; k <= kCards; ++k) cards_[k]->setScale(cardScale_, cardScale_);
}

void Game08Scene::fn_callClose() {
  fn_playWrongSound();
  int a = s_.firstCard, b = s_.secondCard;
  closeTurn_.start(
      {cards_[a], cards_[b]},
      [this, a, b] {
        for (int k : {a, b}) cards_[k]->setTexture(kCardBack);
      },
      [this, a, b] {
        // The widening has already brought both back to exactly 1.
        s_.openCount = 0;
        s_.cardState[a] = State::kFaceDown;
        s_.cardState[b] = State::kFaceDown;
      });
}
