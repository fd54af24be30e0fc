#pragma once
// The turning page: a grid over the page that wraps around a cylinder whose
// fold line sweeps from the right edge to beyond the left one. Points past
// the fold lift around the cylinder and lie flipped on top of the page.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_device.h"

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
  std::vector<CurlPoint> points;      // (columns + 1) * (rows + 1), row-major
  std::vector<int> cellsBackToFront;  // cell indices, lowest first
  // Every cell left of this x (design units) lies flat: the page covers all
  // that is under it there.
  float flatUntil = 0;
};

// progress 0 = flat page, 1 = turned away completely.
CurlMesh buildPageCurl(Size page, int columns, int rows, float progress);

// Draws one frame of a page turn: forwards the old screen turns away over
// the new one; backwards the new screen turns back in over the old one.
// The page's picture is drawn into the director's transition target, unless
// `pageAlreadyIn` is that target: the screen being left is frozen, so a
// forward turn draws its page once. Returns the target that now holds a
// picture of a frozen page (0 when the page is the screen being entered,
// which moves and is drawn every frame).
TextureId drawPageTurn(DrawContext& context, Scene* outScene, Scene* inScene, float progress, bool backwards,
                       TextureId pageAlreadyIn = 0);

}  // namespace engine
