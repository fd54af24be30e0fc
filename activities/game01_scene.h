#pragma once
// Activity 1, the sticker board: four stickers are offered one after another
// in the holder, and the child drags each onto its own frame spot. The play is
// the drag board; the table is activity 1's.
#include "activities/drag_board.h"

class Game01Scene : public DragBoardScene {
 public:
  static constexpr const char* kClassName = "Game01Scene";
  static engine::Scene* createScene();
  static Game01Scene* create();
  Game01Scene() : DragBoardScene(1, dragTable1()) {}
};
