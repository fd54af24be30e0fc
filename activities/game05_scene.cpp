#include "activities/game05_scene.h"

#include "activities/card_table.h"
#include "activities/card_turn.h"
#include "activities/sound_levels.h"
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
constexpr float kRowOffset = 0.2f;         // card widths above the screen's middle
constexpr double kReplayInputAfter = 2.5;  // the replayed question's length
constexpr int kBadgeZ = 3;
constexpr float kBadgeScale = 0.8f;
constexpr float kBadgeOffset = 0.4f;  // of the card's size, towards its top right

constexpr int kRestTicks = 20;  // after all cards are down, before the question

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

void Game05Scene::buildBackgroundPieces() {
  float cw = 0;
  engine::Sprite* row[3];
  layCardRow(this, vw(), vh(), kRowOffset, cw, row);
  for (int k = 1; k <= kCards; ++k) cards_[k] = row[k - 1];

  readyMark_ = engine::Sprite::create("game_5/5_ready1.png");
  readyMark_->setOpacity(1);
  readyMark_->setScale(kBadgeScale);
  addChild(readyMark_, kBadgeZ);
}

// On a short screen the cards and their badge are drawn smaller about the
// middle, on screen and clear of the control bar.
void Game05Scene::buildField() {
  fitField({cards_ + 1, cards_ + 1 + kCards}, {readyMark_});
  s_.roundsWon = 0;
}

std::vector<engine::DelayedCall> Game05Scene::introStepsAfterTune() {
  return {{0, [this] { fn_setStage(); }}};
}

void Game05Scene::speakFace(int k) { audio().playEffect(numberedPath("audio/5_%d.mp3", s_.cardPicture[k])); }

// ---- question and music ----

void Game05Scene::fn_playBG() { startTune(); }

ActivityScene::Replay Game05Scene::replay() {
  s_.inputState = State::kIgnored;
  // Before the first round there is no round question yet.
  return {s_.targetPicture > 0 ? numberedPath("audio/5_qn_%d.mp3", s_.targetPicture) : values().question,
          [this] { fn_enableUserInput(); }};
}

void Game05Scene::fn_enableUserInput() {
  controlBar().releaseQuestionAndSound();
  s_.inputState = State::kAccepted;
  audio().setBackgroundMusicVolume(kFullMusicVolume);
}

// ---- a round ----

void Game05Scene::fn_setStage() {
  std::vector<int> faces = randomDistinct(kCards, kFaces);
  for (int k = 1; k <= kCards; ++k) s_.cardPicture[k] = faces[k - 1];
  s_.targetCard = randomUpTo(kCards);
  s_.targetPicture = s_.cardPicture[s_.targetCard];
  s_.inputState = State::kIgnored;
  s_.showStep = 1;
  controlBar().setQuestionAndSoundEnabled(false);
  engine::runAfter(this, 1.0, [this] { fn_openCard1(); });
}

bool Game05Scene::onTouchBegan(engine::Touch* touch) {
  if (s_.inputState != State::kAccepted) return true;
  int k = cardUnder(touch->getLocation(), cards_, kCards);
  if (k == 0) return true;
  s_.inputState = State::kIgnored;
  // A replay started now would accept taps again 2.5 s later, in the middle
  // of judging this card: the question waits, half transparent as the
  // frame shows a held button, until the card is judged.
  controlBar().holdQuestionAndSound();
  s_.currentCard = k;
  fn_callOpen();
  return true;
}

void Game05Scene::foundTarget() {
  int k = s_.currentCard;
  engine::log("right answer");
  s_.roundsWon += 1;
  controlBar().setQuestionAndSoundEnabled(false);
  audio().setBackgroundMusicVolume(kDuckedMusicVolume);
  s_.inputState = State::kAnsweredRight;
  // Winning the last round is completing: leaving by prev or next from here
  // on is no skip, though the control bar closes only after the reveal.
  if (s_.roundsWon == kRounds) markCompleted();

  engine::Sprite* found = cards_[k];
  engine::Size content = found->getContentSize();
  engine::Size size(content.width * found->getScaleY(), content.height * found->getScaleY());  // at rest, fitted or not
  readyMark_->setOpacity(1);
  readyMark_->setPosition(found->getPositionX() + kBadgeOffset * size.width,
                          found->getPositionY() - kBadgeOffset * size.height);
  readyMark_->runAction(engine::FadeIn::create(0.5));
  speakFace(k);

  // The other two cards are shown in ascending order.
  std::vector<int> others;
  for (int j = 1; j <= kCards; ++j)
    if (j != k) others.push_back(j);
  engine::runAfter(this, {{1.0, [this] { fn_playRightSound(); }},
                          {2.0, [this, j = others[0]] { openCard(j); }},
                          {2.0, [this, j = others[1]] { openCard(j); }},
                          {2.0, [this] { fn_fadeOut(); }}});
}

void Game05Scene::wrongCard() {
  int k = s_.currentCard;
  engine::log("wrong answer");
  speakFace(k);
  float d = kShakeDistance * cards_[1]->getBoundingBox().size.width;
  std::vector<engine::Action*> steps{DelayTime::create(1.0)};
  for (engine::Action* move : shakeMoves(d, 2)) steps.push_back(move);
  steps.push_back(DelayTime::create(0.5));
  steps.push_back(CallFunc::create([this, k] { closeCard(k); }));
  cards_[k]->runAction(engine::autoreleased<Sequence>(steps));
}

void Game05Scene::fn_playRightSound() { audio().playEffect(numberedPath("audio/right_%d.mp3", randomUpTo(3))); }

// ---- between rounds, and the end ----

void Game05Scene::fn_fadeOut() {
  if (s_.roundsWon >= kRounds) {
    endActivity();
    return;
  }
  readyMark_->runAction(engine::FadeOut::create(0.5));
  for (int k = 1; k <= kCards; ++k) cards_[k]->runAction(engine::FadeOut::create(0.5));
  engine::runAfter(this, 1.0, [this] { fn_update(); });
}

void Game05Scene::fn_update() {
  for (int k = 1; k <= kCards; ++k) cards_[k]->setTexture(kCardBack);
  fn_fadeIn();
}

void Game05Scene::fn_fadeIn() {
  for (int k = 1; k <= kCards; ++k) cards_[k]->runAction(engine::FadeIn::create(0.5));
  engine::runAfter(this, 1.0, [this] { fn_setStage(); });
}

void Game05Scene::endActivity() {
  controlBar().close();  // the question button has been off since the right answer
  engine::runAfter(this, 1.0, [this] { fn_stars(); });
}

// ---- the turns: one card up, all three down, a wrong card back down ----
// Only one runs at a time: they are one turn, counted in flipTicks and flipScaleX.

void Game05Scene::openCard(int k) {
  s_.currentCard = k;
  fn_callOpen();
}

void Game05Scene::fn_openCard1() { openCard(1); }
void Game05Scene::fn_openCard2() { openCard(2); }
void Game05Scene::fn_openCard3() { openCard(3); }

void Game05Scene::fn_callOpen() {
  int k = s_.currentCard;
  if (k < 1 || k > kCards) {
    engine::log("activity 5: no card %d to turn up", k);
    return;
  }
  turn_.start(
      {cards_[k]}, [this, k] { cards_[k]->setTexture(numberedPath("game_5/5_card_%d.png", s_.cardPicture[k])); },
      [this] { cardOpened(); });
}

void Game05Scene::cardOpened() {
  if (s_.inputState == State::kAnsweredRight) speakFace(s_.currentCard);  // a card shown after the right answer
  switch (s_.showStep) {
    case 1:
    case 2: {
      // The round shows its cards left to right, each named, a second apart.
      int shown = s_.showStep;
      s_.showStep += 1;
      s_.currentCard += 1;
      speakFace(shown);
      engine::runAfter(this, 1.0, [this, next = shown + 1] { openCard(next); });
      return;
    }
    case 3:
      s_.showStep = 0;
      s_.currentCard = 0;
      speakFace(3);
      engine::runAfter(this, 2.0, [this] { fn_closeCards(); });
      return;
    default:
      if (s_.currentCard == s_.targetCard)
        foundTarget();
      else if (s_.inputState != State::kAnsweredRight)
        wrongCard();
      return;
  }
}

// All three down, a rest, then the round's question.
void Game05Scene::fn_closeCards() {
  turn_.start(
      {cards_[1], cards_[2], cards_[3]},
      [this] {
        for (int k = 1; k <= kCards; ++k) cards_[k]->setTexture(kCardBack);
      },
      [this] {
        audio().playEffect(numberedPath("audio/5_qn_%d.mp3", s_.targetPicture));
        engine::runAfter(this, kReplayInputAfter, [this] { fn_enableUserInput(); });
      },
      kRestTicks);
}

void Game05Scene::closeCard(int k) {
  audio().playEffect("audio/0_wrong.mp3");
  s_.currentCard = k;
  turn_.start(
      {cards_[k]}, [this, k] { cards_[k]->setTexture(kCardBack); },
      [this] {
        s_.inputState = State::kAccepted;
        controlBar().releaseQuestionAndSound();  // held back since the tap
      });
}
