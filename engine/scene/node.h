#pragma once
// The node tree: children ordered by z, then by arrival. Position, anchor
// (centre by default), scale, rotation, opacity (cascading to children),
// visibility, tag and content size; the bounding box is reported in the
// parent's coordinates. A node owns its children; removing a node with
// clean-up also stops its actions, timers and input listeners.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Action;
class DrawContext;

class Node : public Ref {
 public:
  static Node* create() { return createAutoreleased<Node>(); }
  Node();
  ~Node() override;
  virtual bool init() { return true; }

  // Tree
  virtual void addChild(Node* child, int localZOrder, int tag);
  void addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : -1); }
  void addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  void removeAllChildren();
  Node* getParent() const { return parent_; }
  const std::vector<Node*>& getChildren() const { return children_; }
  Node* getChildByTag(int tag) const;
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return zOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // Geometry
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s) { contentSize_ = s; }
  Size getContentSize() const { return contentSize_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float clockwiseDegrees) { rotation_ = clockwiseDegrees; }
  float getRotation() const { return rotation_; }
  Rect getBoundingBox() const;
  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;

  // Look
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  uint8_t getOpacity() const { return opacity_; }
  uint8_t getDisplayedOpacity() const;  // own opacity times the ancestors'
  void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }
  virtual void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // Visible with every ancestor, and not fully transparent.
  bool isShownOnScreen() const;

  // Actions
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // Timers (keyed by name; the same key replaces the earlier timer)
  void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
  void schedule(std::function<void(float)> callback, float interval, const std::string& key);
  void scheduleUpdate(std::function<void(float)> callback);  // every frame
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;

  // Life in the running scene: timers and actions run only while the node is
  // in the running scene and not paused. Enter, exit and clean-up pass on to
  // the children there were when they began; an override may add or remove
  // children on the way (a removed child is not visited again).
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  void pause();
  void resume();
  // Stops actions, timers and listeners, here and below.
  virtual void cleanup();

  // Drawing
  void visit(DrawContext& context, const Affine& parentTransform, uint8_t parentOpacity);
  virtual void draw(DrawContext& context, const Affine& transform, uint8_t opacity) {}

  // For the runner's dump and picture search.
  virtual const char* kindName() const { return "Node"; }
  virtual std::string pictureName() const { return {}; }
  virtual bool hasLabelText() const { return false; }
  virtual std::string labelText() const { return {}; }

 protected:
  void sortChildren();

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool visible_ = true;
  bool running_ = false;
  int zOrder_ = 0;
  unsigned arrival_ = 0;
  int tag_ = -1;
  std::string name_;
};

}  // namespace engine
