#pragma once
// Activity 7: placing five characters, second set, with the heart that comes
// out when character 3 is placed. The play is the placing board; the cast is activity 7's.
#include "activities/placing_board.h"

class Game07Scene : public PlacingBoardScene {
 public:
  static constexpr const char* kClassName = "Game07Scene";
  static engine::Scene* createScene();
  static Game07Scene* create();
  Game07Scene() : PlacingBoardScene(7, placingCast7()) {}
};
