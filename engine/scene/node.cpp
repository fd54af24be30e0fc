/*
 * Keeps the node tree and passes transforms, opacity, running state and clean-up down through it.
 * A parent holds one reference to each child and keeps its children sorted, which the drawing
 * order in visit() relies on. Actions, timers and listeners live in the shared services, keyed by
 * the node, so a node has to withdraw them there when it is cleaned up or destroyed. They are
 * paused while the node is outside the running scene, and onEnter() resumes them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/action.h"
#include "engine/action/action_manager.h"
#include "engine/core/services.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/draw_context.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {
// Shared by all nodes; the number taken from it breaks ties between siblings of equal z.
unsigned g_arrivalCounter = 0;
constexpr float kPi = 3.14159265358979f;

// Runs `step` on each child the parent had when the walk began. Each is held
// by a reference, so an override that removes a child (dropping its last
// owner) cannot free it mid-walk; a child that left the parent during the
// walk is skipped, and one added during it is not visited.
void walkChildren(Node* parent, void (Node::*step)()) {
  const auto& children = parent->getChildren();
  std::vector<RefPtr<Node>> held(children.begin(), children.end());
  for (const RefPtr<Node>& child : held)
    if (child->getParent() == parent) (child.get()->*step)();
}
}  // namespace

Node::Node() = default;

Node::~Node() {
  for (Node* child : children_) {
    // Someone else may still hold the child, so it must not keep a pointer to a dead parent.
    child->parent_ = nullptr;
    child->release();
  }
  // The services may already be gone when the last nodes are destroyed, so they are asked for
  // without being required.
  if (Services* s = servicesOrNull()) {
    s->actionManager.removeAllActionsFromTarget(this);
    s->scheduler.forget(this);
    s->eventDispatcher.removeListenersForTarget(this, false);
  }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  // A child that already has a parent is ignored, not moved: remove it from the old parent first.
  if (!child || child->parent_ || child == this) return;
  child->retain();
  child->parent_ = this;
  child->zOrder_ = localZOrder;
  child->tag_ = tag;
  child->arrival_ = ++g_arrivalCounter;
  children_.push_back(child);
  sortChildren();
  // Comes last, so that onEnter() finds the child linked, sorted and owned. Under a parent that is
  // not running, it waits for the parent's own onEnter().
  if (running_) child->onEnter();
}

void Node::sortChildren() {
  std::stable_sort(children_.begin(), children_.end(), [](Node* a, Node* b) {
    return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
  });
}

void Node::setLocalZOrder(int z) {
  if (z == zOrder_) return;
  zOrder_ = z;
  // A changed z counts as a new arrival: with A and B at z 1, moving C from 0 to 1 gives the order
  // A, B, C, so C is drawn on top.
  arrival_ = ++g_arrivalCounter;
  if (parent_) parent_->sortChildren();
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Erased before the callbacks, so a nested removal of the same child finds nothing and returns.
  // parent_ stays set during onExit() and cleanup(), and release() comes last because it may free
  // the child.
  children_.erase(it);
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  child->release();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
  // removeChild() changes children_, so the loop runs over a copy that also keeps each child
  // alive.
  std::vector<RefPtr<Node>> held(children_.begin(), children_.end());
  for (const RefPtr<Node>& child : held) removeChild(child.get(), true);
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Affine Node::nodeToParentTransform() const {
  float radians = -rotation_ * kPi / 180.f;  // clockwise on screen
  float c = std::cos(radians), s = std::sin(radians);
  float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
  Affine t;
  t.a = c * scaleX_;
  t.b = s * scaleX_;
  t.c = -s * scaleY_;
  t.d = c * scaleY_;
  // Shifts the node so that its anchor lands on position_. Size 100 x 50, anchor (0.5, 0.5), scale
  // 2, no rotation and position (300, 200) give tx = 300 - 2 * 50 = 200 and ty = 200 - 2 * 25 =
  // 150.
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each ancestor goes on the left, so the node's own transform is applied to a point first and
  // the root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return nodeToWorldTransform().inverse().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
  return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

uint8_t Node::getDisplayedOpacity() const {
  int o = opacity_;
  // Each step rounds down: 128 under a parent of 128 gives 128 * 128 / 255 = 64.
  for (const Node* p = parent_; p; p = p->parent_) o = o * p->opacity_ / 255;
  return static_cast<uint8_t>(o);
}

bool Node::isShownOnScreen() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return getDisplayedOpacity() > 0;
}

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // The last argument starts the action paused if the node is not running yet; resume() in
  // onEnter() sets it going.
  services().actionManager.addAction(action, this, !running_);
  return action;
}
void Node::stopAllActions() { services().actionManager.removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { services().actionManager.removeAction(action); }
void Node::stopActionByTag(int tag) { services().actionManager.removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const {
  return services().actionManager.getActionByTag(tag, const_cast<Node*>(this));
}
size_t Node::getNumberOfRunningActions() const { return services().actionManager.numberOfRunningActionsInTarget(this); }

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  auto& s = services().scheduler;
  s.scheduleOnce(this, key, std::move(callback), delay);
  if (!running_) s.pause(this);
}
void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
  auto& s = services().scheduler;
  s.schedule(this, key, std::move(callback), interval);
  if (!running_) s.pause(this);
}
// The fixed key means that a second call replaces the first callback, and that
// unschedule("update") stops it.
void Node::scheduleUpdate(std::function<void(float)> callback) { schedule(std::move(callback), 0, "update"); }
void Node::unschedule(const std::string& key) { services().scheduler.unschedule(this, key); }
void Node::unscheduleAllCallbacks() { services().scheduler.unscheduleAllFor(this); }
bool Node::isScheduled(const std::string& key) const { return services().scheduler.isScheduled(this, key); }

void Node::onEnter() {
  running_ = true;
  resume();
  walkChildren(this, &Node::onEnter);
}

void Node::onExit() {
  running_ = false;
  pause();
  walkChildren(this, &Node::onExit);
}

void Node::pause() {
  Services& s = services();
  s.scheduler.pause(this);
  s.actionManager.pauseTarget(this);
}

void Node::resume() {
  Services& s = services();
  s.scheduler.resume(this);
  s.actionManager.resumeTarget(this);
}

void Node::cleanup() {
  // An override further down may drop this node's last owner, so it holds itself until the walk is
  // over.
  RefPtr<Node> keep(this);
  Services& s = services();
  s.actionManager.removeAllActionsFromTarget(this);
  s.scheduler.unscheduleAllFor(this);
  s.eventDispatcher.removeListenersForTarget(this, false);
  walkChildren(this, &Node::cleanup);
}

void Node::visit(DrawContext& context, const Affine& parentTransform, uint8_t parentOpacity) {
  if (!visible_) return;
  Affine transform = parentTransform * nodeToParentTransform();
  uint8_t opacity = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
  size_t i = 0;
  // The children are sorted, so those with negative z come first and are drawn behind the node
  // itself; with z -1, 0 and 2 only the first is. Indexing with a fresh size check copes with a
  // list that changes during drawing.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(context, transform, opacity);
  draw(context, transform, opacity);
  for (; i < children_.size(); ++i) children_[i]->visit(context, transform, opacity);
}

}  // namespace engine
