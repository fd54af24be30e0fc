#include "engine/app/page_turn_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/director.h"
#include "engine/app/page_turn_mesh.h"
#include "engine/scene/draw_context.h"
#include "engine/scene/layer.h"

namespace engine {
namespace {
constexpr int kRows = 16;             // short bands: a tilted triangle's box holds little more than itself
constexpr int kCylinderColumns = 24;  // around the half turn: bands of one shade each

// The texture coordinate of the whole pixel `pixel` of `size`. SDL's software
// renderer reads coordinates back as whole texels, truncated: the coordinate
// is nudged up until it reads back as `pixel`, so that a flat part meant as a
// plain copy is not stretched by a pixel.
float texelEdge(float pixel, float size) {
  float u = std::clamp(pixel / size, 0.f, 1.f);
  for (int i = 0; i < 4 && u < 1 && u * size < pixel; ++i) u = std::nextafter(u, 2.f);
  return u;
}
}  // namespace

TextureId drawPageTurn(DrawContext& context, Scene* outScene, Scene* inScene, float progress, bool backwards,
                       TextureId pageAlreadyIn) {
  Scene* under = backwards ? outScene : inScene;
  Scene* page = backwards ? inScene : outScene;
  float curl = backwards ? 1 - progress : progress;
  auto& director = Director::getInstance();
  TextureId target = page ? director.transitionTarget() : 0;
  // The page is what the frame shows: with no border the design area may
  // reach past the frame, and the picture of the page holds only the frame.
  Size win = director.getVisibleSize();
  CurlMesh mesh = buildPageCurl(win, kRows, kCylinderColumns, curl);
  if (under) {
    // Where the page covers what is under it, only the rest is drawn.
    bool hidden = target != 0 && mesh.uncoveredFrom > 0;
    if (hidden)
      context.pushClip(Affine(),
                       Rect(mesh.uncoveredFrom, 0, std::max(0.f, win.width - mesh.uncoveredFrom), win.height));
    under->visit(context, Affine(), 255);
    if (hidden) context.popClip();
  }
  if (!target) return 0;
  RenderDevice& device = context.device();
  Size frame = director.getFrameSize();
  // The target starts each use cleared; the page's screen covers all of it.
  if (backwards || pageAlreadyIn != target) {
    device.setRenderTarget(target);
    page->visit(context, Affine(), 255);
    device.setRenderTarget(0);
  }

  // On whole pixels: the flat part goes as copies, whose edges fall on whole
  // pixels, so the triangles beside them must meet them there, or a pixel
  // column between the two shows what lies under the page.
  std::vector<Vertex> plain, shadows;
  plain.reserve(mesh.vertices.size());
  for (const CurlVertex& c : mesh.vertices) {
    Vec2 exact = context.toFramePixels(c.position), src = context.toFramePixels(c.page);
    float u = texelEdge(std::round(src.x), frame.width), v = texelEdge(std::round(src.y), frame.height);
    plain.push_back({std::round(exact.x), std::round(exact.y), u, v, 255, 255, 255, 255});
  }
  device.drawTriangles(target, BlendMode::Alpha, plain.data(), int(plain.size()), mesh.page.data(),
                       int(mesh.page.size()));
  // The shading: black at the opacity that leaves each shadow's brightness.
  shadows.reserve(mesh.shadows.size() * 3);
  for (const CurlShadow& s : mesh.shadows) {
    auto alpha = static_cast<uint8_t>(std::lround(255 * std::clamp(1 - s.shade, 0.f, 1.f)));
    for (int corner : s.corners) shadows.push_back({plain[corner].x, plain[corner].y, 0, 0, 0, 0, 0, alpha});
  }
  if (!shadows.empty()) device.drawTriangles(0, BlendMode::Alpha, shadows.data(), int(shadows.size()), nullptr, 0);
  return backwards ? 0 : target;
}

}  // namespace engine
