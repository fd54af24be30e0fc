#pragma once
// Activity 2: two characters and a colour question. First the girl and the
// lamb are placed on the drag board (activity 2's table). After the praise a
// smoke covers the scene, one character is lifted above it, a question about
// it is spoken and three colour pictures are shown and named; tapping the
// right one brings back prev and next.
#include "activities/drag_board.h"

// What the colour question shows to a reader.
struct ColourQuestionState {
  static constexpr int kOptions = 3;
  int optionPic[kOptions + 1] = {};  // picture of option slot 1..3; picture 1 is the right one
  int questionChar = 0;              // the character the question is about; 0 before it is asked
  bool optionsOpen = false;          // the three options are named and take taps
  bool answered = false;             // the right option has been tapped
};

class Game02Scene : public DragBoardScene {
 public:
  static constexpr int kOptions = ColourQuestionState::kOptions;

  Game02Scene() : DragBoardScene(2, dragTable2()) {}

  void fn_nextQuestion();
  void fn_playQn2();

  const ColourQuestionState& colourQuestion() const { return colour_; }
  engine::Sprite* smoke() const { return smoke_; }
  engine::Sprite* optionSlot(int i) const { return options_[i]; }

 protected:
  void buildBackgroundPieces() override;
  void touchOutsidePieces(engine::Vec2 at) override;
  void afterPraise() override;
  void afterPrevNextReturned() override;

 private:
  void buildQuestionPieces();  // the smoke and the three option slots, hidden
  void playOption(int i);

  ColourQuestionState colour_;
  engine::Sprite* smoke_ = nullptr;
  engine::Sprite* options_[kOptions + 1] = {};
};
