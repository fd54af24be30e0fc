#pragma once
// The path board of activity 3: twelve pieces joining a grid of three by
// three nodes, laid out from the sizes of the two piece pictures, and the
// three ways of taking four of them away.
#include <array>

#include "engine/core/math.h"

inline constexpr int kPathPieces = 12;
inline constexpr int kPathLayouts = 3;
inline constexpr int kRemovedPieces = 4;

// Where the grid's columns and rows lie.
struct PathGridLines {
  float xL, xC, xR;      // node columns
  float leftX, rightX;   // centres of the left and right horizontal pieces
  float yc;              // upper vertical pieces
  float yT, yM, yL, yB;  // top row, middle row, lower vertical pieces, bottom row
};

// vw, vh: the visible size; bgHeight: the background's content height;
// vertical, horizontal: content sizes of the two piece pictures.
PathGridLines pathGridLines(float vw, float vh, float bgHeight, engine::Size vertical, engine::Size horizontal);

struct PathPiece {
  int number;  // S1..S12
  bool vertical;
  engine::Vec2 centre;
};

// All twelve, in the order they are created (S4, S1, S2, S3, S5, S6, S7, S9, S8, S10, S11, S12).
std::array<PathPiece, kPathPieces> pathPieces(const PathGridLines& lines);

// The pieces layout 1..3 takes away; any other number logs and gives layout 1's.
const std::array<int, kRemovedPieces>& removedPieces(int layout);
