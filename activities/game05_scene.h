#pragma once
// Activity 5: remember and find, three rounds. Three cards lie face down; at
// the start of a round they are turned up one by one with their names spoken,
// turned face down together, and the round's question asks for one of the
// pictures. The right card gets a badge and praise and the other two are
// shown; a wrong card shakes and turns back, and the child tries again. After
// the third round the control bar fades, the celebration plays and the ring
// moves on. The frame's differences: no music buttons, the common tune only,
// the question lowers the music, the replay asks the round's own question.
#include "activities/activity_scene.h"
#include "activities/card_turn.h"

class Game05Scene : public ActivityScene {
 public:
  static constexpr int kCards = 3;
  static constexpr int kFaces = 11;
  static constexpr int kRounds = 3;

  // What activity 5 shows to a reader. Indexed by card 1..3 (entry 0 unused):
  // 1 = left, 2 = middle, 3 = right.
  struct State {
    enum InputState { kIgnored = 0, kAccepted = 1, kAnsweredRight = 2 };
    int cardPicture[kCards + 1] = {};  // face 1..11 of each card this round, pairwise distinct
    int targetCard = 0;                // the card whose face the round asks for
    int targetPicture = 0;             // its face; 0 before the first round
    int showStep = 0;                  // 1..3 while the round shows its cards; 0 when answering
    int currentCard = 0;               // the card the running turn acts on
    int inputState = kIgnored;
    int roundsWon = 0;
    int flipTicks = 0;  // of the one card turn running
    float flipScaleX = 0;
  };

  static constexpr int kNumber = 5;  // in the ring
  Game05Scene() : ActivityScene(kNumber) {}

  void fn_playBG() override;  // starts the tune; the round enables the buttons

  // A round.
  void fn_setStage();
  void fn_openCard1();
  void fn_openCard2();
  void fn_openCard3();
  void fn_callOpen();
  void fn_closeCards();
  void fn_enableUserInput();
  void fn_playRightSound();
  void fn_fadeOut();
  void fn_update();
  void fn_fadeIn();

  const State& state() const { return s_; }

  engine::Sprite* card(int k) const { return cards_[k]; }
  engine::Sprite* readyMark() const { return readyMark_; }

 protected:
  void buildBackgroundPieces() override;
  void buildField() override;
  std::vector<engine::DelayedCall> introStepsAfterTune() override;
  bool onTouchBegan(engine::Touch* touch) override;
  // The round's own question; the cards wait until it has been asked again.
  Replay replay() override;

 private:
  void openCard(int k);
  void closeCard(int k);
  void cardOpened();
  void foundTarget();
  void wrongCard();
  void endActivity();
  void speakFace(int k);

  State s_;
  CardTurn turn_{this, "fn_turn", s_.flipTicks, s_.flipScaleX};
  engine::Sprite* cards_[kCards + 1] = {};
  engine::Sprite* readyMark_ = nullptr;
};
