#pragma once
// Activities 1, 4 and 7 are the drag board alone, each with its own table:
// 1, stickers onto their frame spots; 4, five characters (Annie, a boy, the
// lamb and two girls) onto their outlines; 7, a second five, with the heart
// that comes out when character 3 is placed.
#include "activities/drag_board.h"

template <int Number, const DragTable& (*Table)()>
class DragActivityScene : public DragBoardScene {
 public:
  DragActivityScene() : DragBoardScene(Number, Table()) {}
};

enum DragActivity : int { kStickers = 1, kFiveCharacters = 4, kSecondFive = 7 };
using Game01Scene = DragActivityScene<kStickers, dragTable1>;
using Game04Scene = DragActivityScene<kFiveCharacters, dragTable4>;
using Game07Scene = DragActivityScene<kSecondFive, dragTable7>;
