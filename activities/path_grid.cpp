#include "activities/path_grid.h"

#include "engine/core/log.h"

PathGridLines pathGridLines(float vw, float vh, float bgHeight, engine::Size v, engine::Size h) {
  PathGridLines g{};
  g.xC = vw / 2;
  g.xL = vw / 2 - h.width + h.height;
  g.xR = vw / 2 + h.width - h.height;
  g.leftX = g.xC - h.width / 2 + h.height / 2;
  g.rightX = g.xC + h.width / 2 - h.height / 2;
  // Each row sits where the vertical pieces' ends overlap the horizontal ones by a piece's thickness.
  g.yc = vh / 2 + 0.07f * bgHeight;
  g.yT = g.yc + v.height / 2 - v.width / 2;
  g.yM = g.yc - v.height / 2 + v.width / 2;
  g.yL = g.yM - v.height / 2 + v.width / 2;
  g.yB = g.yL - v.height / 2 + v.width / 2;
  return g;
}

std::array<PathPiece, kPathPieces> pathPieces(const PathGridLines& g) {
  return {{
      {4, true, {g.xC, g.yc}},
      {1, false, {g.leftX, g.yT}},
      {2, false, {g.rightX, g.yT}},
      {3, true, {g.xL, g.yc}},
      {5, true, {g.xR, g.yc}},
      {6, false, {g.leftX, g.yM}},
      {7, false, {g.rightX, g.yM}},
      {9, true, {g.xC, g.yL}},
      {8, true, {g.xL, g.yL}},
      {10, true, {g.xR, g.yL}},
      {11, false, {g.leftX, g.yB}},
      {12, false, {g.rightX, g.yB}},
  }};
}

const std::array<int, kRemovedPieces>& removedPieces(int layout) {
  static constexpr std::array<int, kRemovedPieces> kRemoved[kPathLayouts] = {
      {1, 7, 11, 12},  // down the left, through the middle, up, along the top, down the right
      {3, 7, 8, 10},   // along the top, down the centre, along the bottom
      {3, 4, 10, 11},  // along the top, down to the middle, back, down the centre, along the bottom
  };
  if (layout < 1 || layout > kPathLayouts) {
    engine::log("no path layout %d; using layout 1", layout);
    layout = 1;
  }
  return kRemoved[layout - 1];
}
