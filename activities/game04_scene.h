#pragma once
// Activity 4: placing five characters (Annie, a boy, the lamb and two girls)
// onto their outlines. The play is the drag board; the table is activity 4's.
#include "activities/drag_board.h"

class Game04Scene : public DragBoardScene {
 public:
  static constexpr const char* kClassName = "Game04Scene";
  static engine::Scene* createScene();
  static Game04Scene* create();
  Game04Scene() : DragBoardScene(4, dragTable4()) {}
};
