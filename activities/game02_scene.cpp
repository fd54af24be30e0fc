// Activity 2: the drag board, then the colour question. The one option
// showing picture 1 is right.
#include "activities/game02_scene.h"

#include <cstdio>
#include <string>

#include "app/numbered_path.h"
#include "app/random_draw.h"
#include "engine/action/interval_actions.h"
#include "engine/audio/audio_engine.h"

using engine::Vec2;

namespace {
constexpr int kSmokeZ = 5, kOptionZ = 6, kLiftedZ = 6;
constexpr uint8_t kFaintOpacity = 10;  // where the smoke and the slots fade in from
constexpr int kLongestPath = 63;
// The options are named one after another, the first once the question has
// been spoken (the second character's question is the longer).
constexpr double kFirstOptionAfter = 3.5, kFirstOptionAfterSecond = 4.0, kOptionGap = 1.5;

// Slot centres as fractions of the background's box, from the screen's centre.
constexpr Vec2 kSlotOffsets[Game02Scene::kOptions + 1] = {{0, 0}, {0.29f, 0.275f}, {0.29f, 0}, {0.29f, -0.275f}};

// The spoken name of colour picture `picture` for character `character`.
std::string colourNamePath(int character, int picture) {
  char buffer[kLongestPath + 1];
  std::snprintf(buffer, sizeof buffer, "audio/2_color%d_%d.mp3", character, picture);
  return buffer;
}

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

// Right after the background: the question's pieces, hidden until it starts.
void Game02Scene::buildBackgroundPieces() { buildQuestionPieces(); }

// The option order is drawn here, once per visit: the same for either question.
void Game02Scene::buildQuestionPieces() {
  smoke_ = engine::Sprite::create("game_2/2_smoke.png");
  smoke_->setPosition(vw() / 2, vh() / 2);
  smoke_->setVisible(false);
  addChild(smoke_, kSmokeZ);

  std::vector<int> order = randomDistinct(kOptions, kOptions);
  for (int i = 1; i <= kOptions; ++i) colour_.optionPic[i] = order[i - 1];

  engine::Size bg = background()->getBoundingBox().size;
  for (int i = 1; i <= kOptions; ++i) {
    options_[i] = engine::Sprite::create("game_2/2_color1_1.png");
    options_[i]->setPosition(vw() / 2 + kSlotOffsets[i].x * bg.width, vh() / 2 + kSlotOffsets[i].y * bg.height);
    options_[i]->setVisible(false);
    addChild(options_[i], kOptionZ);
  }
}

// The frame's praise has played (no star burst here): the placed characters
// answer touches again until the options open.
void Game02Scene::afterPraise() {
  setPiecesAnswer(true);
  engine::runAfter(this, 2.0, [this] { fn_nextQuestion(); });
}

void Game02Scene::fn_nextQuestion() {
  audio().stopBackgroundMusic();
  smoke_->setVisible(true);
  smoke_->setOpacity(kFaintOpacity);
  smoke_->runAction(engine::FadeIn::create(0.5));
  for (int i = 1; i <= kOptions; ++i) options_[i]->setOpacity(kFaintOpacity);

  colour_.questionChar = randomOneOrTwo();
  const char* pictures = colour_.questionChar == 1 ? "game_2/2_color1_%d.png" : "game_2/2_color2_%d.png";
  for (int i = 1; i <= kOptions; ++i) options_[i]->setTexture(numberedPath(pictures, colour_.optionPic[i]));
  piece(colour_.questionChar)->setLocalZOrder(kLiftedZ);  // above the smoke
  engine::runAfter(this, 1.0, [this] { fn_playQn2(); });
}

void Game02Scene::fn_playQn2() {
  audio().playEffect(numberedPath("audio/2_qn_%d.mp3", colour_.questionChar));
  engine::runAfter(this, colour_.questionChar == 1 ? kFirstOptionAfter : kFirstOptionAfterSecond,
                   [this] { playOption(1); });
}

// Slot i appears and is named; the last one opens the options to taps.
void Game02Scene::playOption(int i) {
  options_[i]->setVisible(true);
  options_[i]->runAction(engine::FadeIn::create(0.5));
  audio().playEffect(colourNamePath(colour_.questionChar, colour_.optionPic[i]));
  if (i < kOptions) engine::runAfter(this, kOptionGap, [this, i] { playOption(i + 1); });
  if (i == kOptions) {
    setPiecesAnswer(false);
    colour_.optionsOpen = true;
  }
}

// The options take taps from the moment the third has been named until prev
// and next come back.
void Game02Scene::touchOutsidePieces(Vec2 at) {
  if (!colour_.optionsOpen) return;
  for (int i = 1; i <= kOptions; ++i) {
    if (!options_[i]->getBoundingBox().containsPoint(at)) continue;
    // The question is answered once: a second tap must not end the play twice.
    if (colour_.answered) return;
    if (colour_.optionPic[i] == 1) {
      colour_.answered = true;
      audio().playEffect(numberedPath("audio/right_%d.mp3", randomUpTo(3)));
      for (int j = 1; j <= kOptions; ++j)
        if (j != i) options_[j]->runAction(engine::FadeOut::create(0.5));
      engine::runAfter(this, 1.0, [this] { fn_nextGame(); });
    } else {
      // Faded, it stays in place and still answers taps.
      audio().playEffect(numberedPath("audio/wrong_%d.mp3", randomUpTo(3)));
      options_[i]->runAction(engine::FadeOut::create(0.5));
    }
    return;
  }
}

void Game02Scene::afterPrevNextReturned() {
  stars().removeTrail();
  for (int i = 1; i <= kOptions; ++i) options_[i]->runAction(engine::FadeOut::create(0.5));
  smoke_->runAction(engine::FadeOut::create(0.5));

  registerTapListener();  // the build's listener stays registered
  colour_.optionsOpen = false;
  setPiecesAnswer(true);
  startTune();
}
