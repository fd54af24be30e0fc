/*
 * Turns rectangles in node space into device calls in frame pixels. pushClip narrows the clip in
 * force and popClip returns to the one around it, so the two must be paired. drawQuad skips quads
 * that cannot show and sends the others as two triangles.
 */
#include "engine/scene/draw_context.h"

#include <algorithm>

namespace engine {

Vec2 DrawContext::toFramePixels(Vec2 design) const {
  Vec2 p = toFrame_.apply(design);
  // Design y runs up and device y runs down: with a frame height of 600, y = 100 becomes 500.
  return {p.x, frameHeight_ - p.y};
}

void DrawContext::pushClip(const Affine& transform, const Rect& local) {
  // The frame-pixel box of the rectangle's corners (y flipped for the device).
  Rect design = transform.applyToRect(local);
  Vec2 a = toFramePixels({design.minX(), design.maxY()});
  Vec2 b = toFramePixels({design.maxX(), design.minY()});
  float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  if (const Rect* outer = innermostClip()) {
    // Intersects with the enclosing clip: 50..200 inside 0..100 leaves 50..100.
    x0 = std::max(x0, outer->minX());
    y0 = std::max(y0, outer->minY());
    x1 = std::min(x1, outer->maxX());
    y1 = std::min(y1, outer->maxY());
  }
  ++clipDepth_;
  // Past kMaxClips the depth still counts but nothing is stored, which keeps later pops matched.
  // Clips that do not overlap give x1 < x0 or y1 < y0, held here to a size of zero.
  if (clipDepth_ <= kMaxClips) clips_[clipDepth_ - 1] = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
  device_.setClipRect(innermostClip());
}

void DrawContext::popClip() {
  if (clipDepth_ == 0) return;
  --clipDepth_;
  device_.setClipRect(innermostClip());
}

void DrawContext::drawQuad(TextureId texture, const Affine& transform, const Rect& local, const float uv[4],
                           Color3B color, uint8_t opacity, BlendMode blend) {
  if (opacity == 0) return;
  // An empty clip hides everything, so the quad is dropped even for a device that ignores
  // clipping.
  if (const Rect* clip = innermostClip(); clip && (clip->size.width <= 0 || clip->size.height <= 0)) return;
  const Vec2 corners[4] = {{local.minX(), local.maxY()},
                           {local.maxX(), local.maxY()},
                           {local.maxX(), local.minY()},
                           {local.minX(), local.minY()}};
  // uv holds left, top, right, bottom, spread over the corners clockwise from the upper left.
  const float us[4] = {uv[0], uv[2], uv[2], uv[0]};
  const float vs[4] = {uv[1], uv[1], uv[3], uv[3]};
  Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = toFramePixels(transform.apply(corners[i]));
    v[i] = {p.x, p.y, us[i], vs[i], color.r, color.g, color.b, opacity};
  }
  // Both triangles share the diagonal from corner 0 to corner 2.
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  device_.drawTriangles(texture, blend, v, 4, indices, 6);
  ++quads_;
}

}  // namespace engine
