#include "activities/path_grid.h"

#include "engine/core/log.h"

namespace {
constexpr float kMiddleRowUp = 0.07f;  // of the background's height, above the middle
}  // namespace

PathGridLines pathGridLines(float vw, float vh, float bgHeight, engine::Size v, engine::Size h) {
  PathGridLines g{};
  g.xC = vw / 2;
  g.xL = vw / 2 - h.width + h.height;
  g.xR = vw / 2 + h.width - h.height;
  g.leftX = g.xC - h.width / 2 + h.height / 2;
  g.rightX = g.xC + h.width / 2 - h.height / 2;
  // Each row sits where the vertical pieces' ends overlap the horizontal ones by a piece's thickness.
  g.yc = vh / 2 + kMiddleRowUp * bgHeight;
  g.yT = g.yc + v.height / 2 - v.width / 2;
  g.yM = g.yc - v.height / 2 + v.width / 2;
  g.yL = g.yM - v.height / 2 + v.width / 2;
  g.yB = g.yL - v.height / 2 + v.width / 2;
  return g;
}

std::array<PathPiece, kPathPieces> pathPieces(const PathGridLines& lines) {
  const std::array<PathPiece, kPathPieces> pieces = {{
      {4, true, {lines.xC, lines.yc}},
      {1, false, {lines.leftX, lines.yT}},
      {2, false, {lines.rightX, lines.yT}},
      {3, true, {lines.xL, lines.yc}},
      {5, true, {lines.xR, lines.yc}},
      {6, false, {lines.leftX, lines.yM}},
      {7, false, {lines.rightX, lines.yM}},
      {9, true, {lines.xC, lines.yL}},
      {8, true, {lines.xL, lines.yL}},
      {10, true, {lines.xR, lines.yL}},
      {11, false, {lines.leftX, lines.yB}},
      {12, false, {lines.rightX, lines.yB}},
  }};
  return pieces;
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
