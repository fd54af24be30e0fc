#pragma once
// Activity 8: memory pairs. Six cards lie face down in two rows of three;
// three pictures are dealt, each to two cards. The child turns two cards a
// turn; each face speaks its name. A pair stays up with praise; two that
// differ shake and turn back. After the third pair the control bar fades, the
// celebration plays and the ring moves on. The frame's differences: no music
// buttons, the common tune only.
#include "activities/activity_scene.h"
#include "activities/card_turn.h"

class Game08Scene : public ActivityScene {
 public:
  static constexpr int kCards = 6;
  static constexpr int kPictures = 3;

  // What activity 8 shows to a reader. Indexed by card 1..6 (entry 0 unused):
  // 1..3 the top row, 4..6 the bottom row, each left to right.
  struct State {
    enum CardState { kFaceDown = 0, kTurnedFirst = 1, kTurnedSecond = 2 };
    int cardPicture[kCards + 1] = {};  // picture 1..3; each on exactly two cards
    int cardState[kCards + 1] = {};    // a matched card keeps 1 or 2 to the end
    int openCount = 0;                 // cards turned this turn
    int firstCard = 0, secondCard = 0;
    int firstPicture = 0, secondPicture = 0;
    int pairsFound = 0;
    int pendingCard = 0;  // from the touch to fn_callOpen
    // The two turning animations, which may overlap, and the turning back.
    int open1Card = 0, open1Ticks = 0;
    float open1ScaleX = 0;
    int open2Card = 0, open2Ticks = 0;
    float open2ScaleX = 0;
    int closeTicks = 0;
    float closeScaleX = 0;
  };

  static constexpr int kNumber = 8;  // in the ring
  Game08Scene() : ActivityScene(kNumber) {}

  void fn_callOpen();
  void fn_check();
  void fn_callClose();
  void fn_playRightSound();
  void fn_playWrongSound();

  const State& state() const { return s_; }

  engine::Sprite* card(int k) const { return cards_[k]; }

 protected:
  void buildBackgroundPieces() override;
  void buildField() override;
  bool onTouchBegan(engine::Touch* touch) override;

 private:
  void deal();
  void squareAllCards();
  void endActivity();

  State s_;
  // The first and the second card of a turn (they may overlap), and both back down.
  CardTurn open1Turn_{this, "fn_open1", s_.open1Ticks, s_.open1ScaleX};
  CardTurn open2Turn_{this, "fn_open2", s_.open2Ticks, s_.open2ScaleX};
  CardTurn closeTurn_{this, "fn_close", s_.closeTicks, s_.closeScaleX};
  engine::Sprite* cards_[kCards + 1] = {};
  float cardScale_ = 1;  // a card's size at rest: below 1 where the table is fitted to a short screen
};
