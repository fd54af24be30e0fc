/*
 * Turns a string into one texture through the render device and draws it as a single quad. Setting
 * the text or the line width ends in render(), which replaces the texture and the content size
 * together, so draw() only places the finished picture. The label owns its texture and releases it
 * before each new rendering and on destruction.
 */
#include "engine/scene/label.h"

#include <cmath>

#include "engine/assets/file_utils.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/render_device.h"
#include "engine/scene/draw_context.h"

namespace engine {

Label* Label::createWithTTF(const std::string& text, const std::string& fontPath, float size) {
  return createAutoreleased<Label>(text, fontPath, size);
}

bool Label::init(const std::string& text, const std::string& fontPath, float size) {
  font_ = fontPath;
  size_ = size;
  fontFull_ = services().fileUtils.fullPathForFilename(fontPath);
  // A missing font is reported but does not fail init(): with fontFull_ empty, render() makes no
  // texture and draw() returns at once.
  if (fontFull_.empty()) {
    log("missing font: %s", fontPath.c_str());
    noteAssetProblem(AssetProblem::kMissing, fontPath);
  }
  text_ = text;
  render();
  return true;
}

Label::~Label() {
  if (texture_.ok())
    if (Services* s = servicesOrNull()) s->renderDevice.releaseTexture(texture_.id);
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render();
}

void Label::setLineWidth(float width) {
  lineWidth_ = width;
  render();
}

void Label::render() {
  RenderDevice& device = services().renderDevice;
  if (texture_.ok()) device.releaseTexture(texture_.id);
  texture_ = {};
  if (!fontFull_.empty() && !text_.empty()) {
    TextRequest request{fontFull_, std::max(1, int(std::lround(size_))), text_, int(std::lround(lineWidth_))};
    texture_ = device.renderText(request);
  }
  float width = texture_.ok() ? float(texture_.width) : 0;
  if (lineWidth_ > 0) width = lineWidth_;
  setContentSize(Size(width, texture_.ok() ? float(texture_.height) : 0));
}

void Label::draw(DrawContext& context, const Affine& transform, uint8_t opacity) {
  if (!texture_.ok()) return;
  static const float uv[4] = {0, 0, 1, 1};
  // The box can be wider than the text: line width 200 and a texture 120 wide give x = (200 - 120)
  // / 2 = 40.
  float x = (contentSize_.width - float(texture_.width)) / 2;
  context.drawQuad(texture_.id, transform, Rect(x, 0, float(texture_.width), float(texture_.height)), uv, color_,
                   opacity);
}

}  // namespace engine
