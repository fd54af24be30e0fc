// Activity 8's card turns: the first and the second card of a turn up (two
// timers that may overlap), and both back down after a mismatch. All run on
// the shared stepper.
#include "activities/game08_scene.h"

#include "activities/card_table.h"
#include "activities/card_turn.h"
#include "app/numbered_path.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"

using card_turn::Step;

namespace {
constexpr const char* kOpen1Timer = "fn_open1";
constexpr const char* kOpen2Timer = "fn_open2";
constexpr const char* kCloseTimer = "fn_close";
}  // namespace

void Game08Scene::fn_callOpen() {
  if (pendingCard < 1 || pendingCard > kCards || openCount >= 2) {
    engine::log("activity 8: card %d cannot be turned now", pendingCard);
    return;
  }
  openCount += 1;
  if (openCount == 1) {
    card_turn::start(open1Ticks, open1ScaleX);
    open1Card = pendingCard;
    schedule([this](float dt) { fn_open1(dt); }, card_turn::kInterval, kOpen1Timer);
  } else {
    card_turn::start(open2Ticks, open2ScaleX);
    open2Card = pendingCard;
    schedule([this](float dt) { fn_open2(dt); }, card_turn::kInterval, kOpen2Timer);
  }
}

void Game08Scene::fn_open1(float) { turnTick(open1Card, open1Ticks, open1ScaleX, kOpen1Timer); }

void Game08Scene::fn_open2(float) {
  if (turnTick(open2Card, open2Ticks, open2ScaleX, kOpen2Timer)) fn_check();
}

bool Game08Scene::turnTick(int k, int& ticks, float& scaleX, const char* timer) {
  switch (card_turn::tick(ticks, scaleX)) {
    case Step::kNarrowed:
    case Step::kWidened:
      cards_[k]->setScale(scaleX, 1);
      return false;
    case Step::kSwapPicture:
      cards_[k]->setTexture(numberedPath("game_8/8_card_%d.png", cardPicture[k]));
      engine::AudioEngine::getInstance().playEffect(numberedPath("audio/8_%d.mp3", cardPicture[k]));
      return false;
    case Step::kOver:
      // Squares up a card still turning too; its own next tick sets it back.
      squareAllCards();
      unschedule(timer);
      return true;
  }
  return false;
}

void Game08Scene::squareAllCards() {
  for (int k = 1; k <= kCards; ++k) cards_[k]->setScale(1, 1);
}

void Game08Scene::fn_callClose() {
  fn_playWrongSound();
  card_turn::start(closeTicks, closeScaleX);
  schedule([this](float dt) { fn_close(dt); }, card_turn::kInterval, kCloseTimer);
}

void Game08Scene::fn_close(float) {
  switch (card_turn::tick(closeTicks, closeScaleX)) {
    case Step::kNarrowed:
    case Step::kWidened:
      for (int k : {firstCard, secondCard}) cards_[k]->setScale(closeScaleX, 1);
      break;
    case Step::kSwapPicture:
      for (int k : {firstCard, secondCard}) cards_[k]->setTexture(kCardBack);
      break;
    case Step::kOver:
      // The widening has already brought both back to exactly 1.
      unschedule(kCloseTimer);
      openCount = 0;
      cardState[firstCard] = kFaceDown;
      cardState[secondCard] = kFaceDown;
      break;
  }
}
