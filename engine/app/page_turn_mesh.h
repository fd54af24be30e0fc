#pragma once
// The turning page: a grid over the page that wraps around a cylinder whose
// fold line sweeps from the right edge to beyond the left one. Points past
// the fold lift around the cylinder and lie flipped on top of the page.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DrawContext;
class Scene;

struct CurlPoint {
  Vec2 position;  // where the page point shows, in design units
  Vec2 page;      // where it is on the flat page, in design units
  float height;   // distance lifted off the page (for ordering and shading)
  float shade;    // 0..1 brightness
};

struct CurlMesh {
  int columns = 0, rows = 0;
  std::vector<CurlPoint> points;        // (columns + 1) * (rows + 1), row-major
  std::vector<int> cellsBackToFront;    // cell indices, lowest first
};

// progress 0 = flat page, 1 = turned away completely.
CurlMesh buildPageCurl(Size page, int columns, int rows, float progress);

// Draws one frame of a page turn: forwards the old screen turns away over
// the new one; backwards the new screen turns back in over the old one.
void drawPageTurn(DrawContext& context, Scene* outScene, Scene* inScene, float progress, bool backwards);

}  // namespace engine
