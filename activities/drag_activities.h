#pragma once
// Activities 1, 4 and 7 are the drag board alone, each with its own table:
// 1, stickers onto their frame spots; 4, five characters (Annie, a boy, the
// lamb and two girls) onto their outlines; 7, a second five, with the heart
// that comes out when character 3 is placed.
#include "activities/drag_board.h"

template <int Number>
class DragActivityScene : public DragBoardScene {
  static_assert(Number == 1 || Number == 4 || Number == 7, "activities 1, 4 and 7 are the drag board alone");

 public:
  static constexpr const char* kClassName = Number == 1 ? "Game01Scene" : Number == 4 ? "Game04Scene" : "Game07Scene";
  DragActivityScene()
      : DragBoardScene(Number, Number == 1   ? dragTable1()
                               : Number == 4 ? dragTable4()
                                             : dragTable7()) {}
};

using Game01Scene = DragActivityScene<1>;
using Game04Scene = DragActivityScene<4>;
using Game07Scene = DragActivityScene<7>;
