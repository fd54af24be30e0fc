#pragma once
// The turning page: it wraps around a cylinder whose fold line sweeps from
// the right edge to beyond the left one. Points past the fold lift around the
// cylinder and lie flipped on top of the page. A point keeps its height on
// the page (y): only x changes, so every row of the page is bent alike, and
// the mesh's columns run along the fold, where the shading is the same.
//
// Only what shows is in the mesh: the flat part the flipped back lies on and
// the half of the cylinder under its other half are left out, so that hardly
// a pixel is drawn twice. Shading comes as translucent fills of one shade
// each, over the page drawn plain: a software renderer draws plain textured
// triangles many times faster than shaded ones.
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct CurlVertex {
  Vec2 position;  // where the page point shows, in design units
  Vec2 page;      // where it is on the flat page, in design units
};

// A triangle of the mesh darkened to `shade` (0..1 brightness).
struct CurlShadow {
  int corners[3];
  float shade;
};

struct CurlMesh {
  static constexpr float kBackShade = 0.8f;  // the flipped back lying flat
  std::vector<CurlVertex> vertices;
  // Triangles (index triples) of the page as it shows, lowest first, drawn
  // at full brightness. The flat part comes as upright rectangles where it
  // can, so that a renderer can copy it.
  std::vector<int> page;
  // Then the shading, drawn over them: the cylinder in bands along the fold,
  // each at one shade, and the flipped back at `kBackShade`. No two shadows
  // overlap, and nothing of the page is drawn over one.
  std::vector<CurlShadow> shadows;
  // Right of this x (design units) the page may leave what is under it in
  // sight; left of it the page covers everything.
  float uncoveredFrom = 0;
};

// progress 0 = flat page, 1 = turned away completely. `rows` bands of the
// page's height, `cylinderColumns` (even) columns around the cylinder.
CurlMesh buildPageCurl(Size page, int rows, int cylinderColumns, float progress);

}  // namespace engine
