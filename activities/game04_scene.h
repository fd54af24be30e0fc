#pragma once
// Activity 4: placing five characters (Annie, a boy, the lamb and two girls)
// onto their outlines. The play is the placing board; the cast is activity 4's.
#include "activities/placing_board.h"

class Game04Scene : public PlacingBoardScene {
 public:
  static constexpr const char* kClassName = "Game04Scene";
  static engine::Scene* createScene();
  static Game04Scene* create();
  Game04Scene() : PlacingBoardScene(4, placingCast4()) {}
};
