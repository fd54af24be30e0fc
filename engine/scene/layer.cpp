/*
 * Sizes full-screen nodes from the session and anchors them at their lower left corner, so a
 * node's position is also its children's origin.
 */
#include "engine/scene/layer.h"

#include "engine/core/services.h"
#include "engine/scene/draw_context.h"

namespace engine {

bool Layer::init() {
  setAnchorPoint({0, 0});
  setContentSize(services().session.getVisibleSize());
  return true;
}

bool ColorLayer::init(Color4B colour) {
  Layer::init();
  // Replaces the visible size set by Layer::init(). The colour's alpha becomes the node's opacity,
  // so it fades children too.
  setContentSize(services().session.getWinSize());
  setColor({colour.r, colour.g, colour.b});
  setOpacity(colour.a);
  return true;
}

void ColorLayer::draw(DrawContext& context, const Affine& transform, uint8_t opacity) {
  static const float uv[4] = {0, 0, 1, 1};
  context.drawQuad(0, transform, Rect(0, 0, contentSize_.width, contentSize_.height), uv, color_, opacity);
}

bool Scene::init() {
  setAnchorPoint({0, 0});
  setContentSize(services().session.getWinSize());
  return true;
}

}  // namespace engine
