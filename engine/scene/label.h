#pragma once
// A line (or block) of text in a TrueType font, drawn in one colour and
// centred; with a line width it wraps at that width.
#include <string>

#include "engine/render/render_device.h"
#include "engine/scene/node.h"

namespace engine {

class Label : public Node {
 public:
  static Label* createWithTTF(const std::string& text, const std::string& fontPath, float size);
  bool init(const std::string& text, const std::string& fontPath, float size);
  ~Label() override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTextColor(Color3B colour) { setColor(colour); }
  void setLineWidth(float width);
  float getFontSize() const { return size_; }

  void draw(DrawContext& context, const Affine& transform, uint8_t opacity) override;
  const char* kindName() const override { return "Label"; }
  bool hasLabelText() const override { return true; }
  std::string labelText() const override { return text_; }

 private:
  void render();
  std::string text_, font_, fontFull_;
  float size_ = 24, lineWidth_ = 0;
  TextureInfo texture_;
};

}  // namespace engine
