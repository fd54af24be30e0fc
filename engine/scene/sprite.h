#pragma once
// A picture: a whole texture or one frame of a sprite sheet. A missing
// picture leaves an empty sprite (content size zero) and one log line.
#include <string>

#include "engine/assets/texture_cache.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;
class SpriteFrame;

class Sprite : public Node {
 public:
  static Sprite* create() { return createAutoreleased<Sprite>(); }
  static Sprite* create(const std::string& picturePath);
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);

  bool init() override { return true; }
  bool initWithFile(const std::string& picturePath);
  bool initWithFrameName(const std::string& frameName);

  // The sprite takes the new picture's size; position and anchor stay.
  void setTexture(const std::string& picturePath);
  void setTexture(Texture* texture);
  void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& frameName);
  Texture* getTexture() const { return texture_.get(); }
  void setBlendAdditive(bool on) { additive_ = on; }

  void draw(DrawContext& context, const Affine& transform, uint8_t opacity) override;
  const char* kindName() const override { return "Sprite"; }
  std::string pictureName() const override { return picture_; }

 protected:
  RefPtr<Texture> texture_;
  Rect rect_;  // the part of the texture shown, in pixels from its top left
  std::string picture_;
  bool additive_ = false;
};

// A picture added to `parent` with its lower-left corner at the parent's
// origin (the looks of buttons and menu items); null for an empty path.
Sprite* addPictureAtOrigin(Node* parent, const std::string& picturePath);

}  // namespace engine
