#include "engine/scene/draw_context.h"

namespace engine {

Vec2 DrawContext::toFramePixels(Vec2 design) const {
  Vec2 p = toFrame_.apply(design);
  return {p.x, frameHeight_ - p.y};
}

void DrawContext::drawQuad(TextureId texture, const Affine& transform, const Rect& local,
                           const float uv[4], Color3B color, uint8_t opacity, BlendMode blend) {
  if (opacity == 0) return;
  const Vec2 corners[4] = {{local.minX(), local.maxY()}, {local.maxX(), local.maxY()},
                           {local.maxX(), local.minY()}, {local.minX(), local.minY()}};
  const float us[4] = {uv[0], uv[2], uv[2], uv[0]};
  const float vs[4] = {uv[1], uv[1], uv[3], uv[3]};
  Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = toFramePixels(transform.apply(corners[i]));
    v[i] = {p.x, p.y, us[i], vs[i], color.r, color.g, color.b, opacity};
  }
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  device_.drawTriangles(texture, blend, v, 4, indices, 6);
  ++quads_;
}

}  // namespace engine
