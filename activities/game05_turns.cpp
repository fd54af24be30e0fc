// Activity 5's card turns: one card up, all three down, a wrong card back
// down. Each runs on the shared stepper and its own repeating timer; only one
// runs at a time, so they share flipTicks and flipScaleX.
#include "activities/game05_scene.h"

#include "activities/card_table.h"
#include "activities/card_turn.h"
#include "app/numbered_path.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"

using card_turn::Step;

namespace {
constexpr const char* kOpenTimer = "fn_open";
constexpr const char* kCloseAllTimer = "fn_closeAll";
constexpr const char* kCloseTimer = "fn_close";
constexpr int kRestTicks = 20;  // after all cards are down, before the question

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

void Game05Scene::setCardsScaleX(float scaleX, int only) {
  for (int k = 1; k <= kCards; ++k)
    if (only == 0 || only == k) cards_[k]->setScale(scaleX, 1);
}

// ---- one card up ----

void Game05Scene::openCard(int k) {
  currentCard = k;
  fn_callOpen();
}

void Game05Scene::fn_openCard1() { openCard(1); }
void Game05Scene::fn_openCard2() { openCard(2); }
void Game05Scene::fn_openCard3() { openCard(3); }

void Game05Scene::fn_callOpen() {
  if (currentCard < 1 || currentCard > kCards) {
    engine::log("activity 5: no card %d to turn up", currentCard);
    return;
  }
  card_turn::start(flipTicks, flipScaleX);
  schedule([this](float dt) { fn_open(dt); }, card_turn::kInterval, kOpenTimer);
}

void Game05Scene::fn_open(float) {
  switch (card_turn::tick(flipTicks, flipScaleX)) {
    case Step::kNarrowed:
    case Step::kWidened:
      setCardsScaleX(flipScaleX, currentCard);
      break;
    case Step::kSwapPicture:
      cards_[currentCard]->setTexture(numberedPath("game_5/5_card_%d.png", cardPicture[currentCard]));
      break;
    case Step::kOver:
      unschedule(kOpenTimer);
      cardOpened();
      break;
  }
}

void Game05Scene::cardOpened() {
  if (inputState == kAnsweredRight) speakFace(currentCard);  // a card shown after the right answer
  switch (showStep) {
    case 1:
      showStep = 2;
      currentCard += 1;
      speakFace(1);
      engine::runAfter(this, 1.0, [this] { fn_openCard2(); });
      return;
    case 2:
      showStep = 3;
      currentCard += 1;
      speakFace(2);
      engine::runAfter(this, 1.0, [this] { fn_openCard3(); });
      return;
    case 3:
      showStep = 0;
      currentCard = 0;
      speakFace(3);
      engine::runAfter(this, 2.0, [this] { fn_closeCards(); });
      return;
    default:
      if (currentCard == targetCard)
        foundTarget();
      else if (inputState != kAnsweredRight)
        wrongCard();
      return;
  }
}

// ---- all three down, then the question ----

void Game05Scene::fn_closeCards() {
  card_turn::start(flipTicks, flipScaleX);
  schedule([this](float dt) { fn_closeAll(dt); }, card_turn::kInterval, kCloseAllTimer);
}

void Game05Scene::fn_closeAll(float) {
  switch (card_turn::tick(flipTicks, flipScaleX)) {
    case Step::kNarrowed:
    case Step::kWidened:
      setCardsScaleX(flipScaleX, 0);
      break;
    case Step::kSwapPicture:
      for (int k = 1; k <= kCards; ++k) cards_[k]->setTexture(kCardBack);
      break;
    case Step::kOver:
      if (flipTicks > -kRestTicks) break;  // the cards rest face down a moment
      unschedule(kCloseAllTimer);
      audio().playEffect(numberedPath("audio/5_qn_%d.mp3", targetPicture));
      engine::runAfter(this, 2.5, [this] { fn_enableUserInput(); });
      break;
  }
}

// ---- a wrong card back down ----

void Game05Scene::closeCard(int k) {
  audio().playEffect("audio/0_wrong.mp3");
  card_turn::start(flipTicks, flipScaleX);
  currentCard = k;
  schedule([this](float dt) { fn_close(dt); }, card_turn::kInterval, kCloseTimer);
}

void Game05Scene::fn_closeCard1() { closeCard(1); }
void Game05Scene::fn_closeCard2() { closeCard(2); }
void Game05Scene::fn_closeCard3() { closeCard(3); }

void Game05Scene::fn_close(float) {
  switch (card_turn::tick(flipTicks, flipScaleX)) {
    case Step::kNarrowed:
    case Step::kWidened:
      setCardsScaleX(flipScaleX, currentCard);
      break;
    case Step::kSwapPicture:
      cards_[currentCard]->setTexture(kCardBack);
      break;
    case Step::kOver:
      unschedule(kCloseTimer);
      inputState = kAccepted;
      setQuestionAndSoundEnabled(true);  // held back since the tap
      setQuestionAndSoundOpacity(255);
      break;
  }
}
