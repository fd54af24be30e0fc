#pragma once
// Activity 7: placing five characters, second set, with the heart that comes
// out when character 3 is placed. The play is the drag board; the table is activity 7's.
#include "activities/drag_board.h"

class Game07Scene : public DragBoardScene {
 public:
  static constexpr const char* kClassName = "Game07Scene";
  static engine::Scene* createScene();
  static Game07Scene* create();
  Game07Scene() : DragBoardScene(7, dragTable7()) {}
};
