#pragma once
// Listeners belong to a node: they hear events only while the node is in the
// running scene, and they go when the node is cleaned up.
#include <functional>

#include "engine/core/ref.h"
#include "engine/input/touch.h"

namespace engine {

class Node;

class EventListener : public Ref {
 public:
  Node* getTarget() const { return target_; }
  bool isPaused() const { return paused_; }
  bool isRegistered() const { return registered_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }

 private:
  friend class EventDispatcher;
  Node* target_ = nullptr;
  bool paused_ = false;
  bool registered_ = false;
  bool enabled_ = true;
};

// One touch at a time per listener; a touch claimed by a swallowing listener
// reaches no listener below it.
class TouchListener : public EventListener {
 public:
  static TouchListener* create() {
    auto* l = new TouchListener();
    l->autorelease();
    return l;
  }
  void setSwallowTouches(bool on) { swallow_ = on; }
  bool isSwallowTouches() const { return swallow_; }

  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;

 private:
  bool swallow_ = false;
};

class KeyListener : public EventListener {
 public:
  static KeyListener* create() {
    auto* l = new KeyListener();
    l->autorelease();
    return l;
  }
  std::function<void(int keyCode)> onKeyPressed;
  std::function<void(int keyCode)> onKeyReleased;
};

}  // namespace engine
