#pragma once
// A layer fills the visible area; a scene is the root of a screen's tree.
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create() { return createAutoreleased<Layer>(); }
  bool init() override;
  const char* kindName() const override { return "Layer"; }
};

// A full-screen rectangle of one colour.
class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color4B colour) { return createAutoreleased<ColorLayer>(colour); }
  bool init(Color4B colour);
  void draw(DrawContext& context, const Affine& transform, uint8_t opacity) override;
  const char* kindName() const override { return "ColorLayer"; }
};

class Scene : public Node {
 public:
  static Scene* create() { return createAutoreleased<Scene>(); }
  bool init() override;
  // The screen class it shows (for the trace and the dump).
  void setScreenName(const std::string& name) { screenName_ = name; }
  const std::string& getScreenName() const { return screenName_; }
  const char* kindName() const override { return "Scene"; }

 private:
  std::string screenName_;
};

}  // namespace engine
