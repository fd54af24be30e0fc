/*
 * Turns a picture path, a texture or a sprite-sheet frame into one textured quad. The creators and
 * init methods go through the setTexture and setSpriteFrame overloads, whose string forms look the
 * name up in the shared caches and pass what they find to the pointer forms. Those set texture,
 * pixel rectangle and content size together, and draw relies on the three agreeing.
 */
#include "engine/scene/sprite.h"

#include "engine/assets/sprite_frame_cache.h"
#include "engine/assets/texture_cache.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/draw_context.h"

namespace engine {

Sprite* Sprite::create(const std::string& picturePath) {
  auto* s = create();
  s->setTexture(picturePath);
  return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  auto* s = create();
  s->setSpriteFrame(frameName);
  return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* s = create();
  s->setSpriteFrame(frame);
  return s;
}

bool Sprite::initWithFile(const std::string& picturePath) {
  setTexture(picturePath);
  // True even when the picture was not found: the sprite is then left empty.
  return true;
}

bool Sprite::initWithFrameName(const std::string& frameName) {
  setSpriteFrame(frameName);
  return true;
}

void Sprite::setTexture(const std::string& picturePath) {
  Texture* t = services().textureCache.addImage(picturePath);
  // Set before the null check, so pictureName() still tells which picture is missing.
  picture_ = picturePath;
  if (!t) {
    texture_.reset();
    rect_ = {};
    setContentSize({});
    return;
  }
  setTexture(t);
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  if (!texture) {
    rect_ = {};
    setContentSize({});
    return;
  }
  picture_ = texture->path();
  rect_ = Rect(0, 0, float(texture->width()), float(texture->height()));
  setContentSize(texture->size());
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // Null leaves the old picture in place, whereas a null texture empties the sprite.
  if (!frame) return;
  texture_ = frame->texture();
  rect_ = frame->rect();
  picture_ = frame->name();
  setContentSize(rect_.size);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = services().spriteFrameCache.getSpriteFrameByName(frameName);
  if (!frame) {
    log("missing sprite frame: %s", frameName.c_str());
    noteAssetProblem(AssetProblem::kMissing, frameName);
    picture_ = frameName;
    texture_.reset();
    rect_ = {};
    setContentSize({});
    return;
  }
  setSpriteFrame(frame);
}

Sprite* addPictureAtOrigin(Node* parent, const std::string& picturePath) {
  if (picturePath.empty()) return nullptr;
  Sprite* s = Sprite::create(picturePath);
  s->setAnchorPoint({0, 0});
  parent->addChild(s);
  return s;
}

void Sprite::draw(DrawContext& context, const Affine& transform, uint8_t opacity) {
  // Also keeps an empty sprite away from the divisions below.
  if (!texture_ || rect_.size.width <= 0) return;
  float w = float(texture_->width()), h = float(texture_->height());
  // Pixels become fractions of the texture: a 64x32 frame at (64, 32) in a 256x128 texture gives
  // 0.25, 0.25, 0.5, 0.5.
  const float uv[4] = {rect_.minX() / w, rect_.minY() / h, rect_.maxX() / w, rect_.maxY() / h};
  context.drawQuad(texture_->id(), transform, Rect(0, 0, contentSize_.width, contentSize_.height), uv, color_, opacity,
                   additive_ ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace engine
