#pragma once
// Hands touches to one-by-one listeners in scene-graph order (the topmost
// node first) and keys to every key listener. Adding or removing listeners
// from inside a callback is safe. A key release is heard only where its press
// was: a key held across a scene change releases into nothing.
#include <map>
#include <set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch_phase.h"

namespace engine {

class Node;

class EventDispatcher {
 public:
  ~EventDispatcher();
  void addListenerWithSceneGraphPriority(EventListener* listener, Node* target);
  void removeEventListener(EventListener* listener);
  void removeListenersForTarget(Node* target, bool recursive);
  void pauseEventListenersForTarget(Node* target, bool recursive);
  void resumeEventListenersForTarget(Node* target, bool recursive);
  void removeAll();

  // The root whose tree decides the order (the running scene).
  void dispatchTouch(Node* root, TouchPhase phase, int touchId, Vec2 designPoint);
  void dispatchKey(Node* root, int keyCode, bool pressed);
  // Ends every claimed touch with a cancel to its listeners (a new scene
  // starts, or the app goes to the background). A touch-down for a finger
  // that is still down cancels the old touch the same way.
  void cancelAllTouches();
  // Forgets the keys held down (a new scene starts): their releases are not heard.
  void forgetHeldKeys() { heldKeys_.clear(); }

  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<EventListener*> orderedFor(Node* root) const;
  void forEachTarget(Node* target, bool recursive, void (*fn)(EventListener*));
  bool holdsTouch(const TouchListener* listener) const;
  std::vector<RefPtr<EventListener>> listeners_;
  struct Claimed {
    RefPtr<Touch> touch;
    std::vector<RefPtr<TouchListener>> listeners;
  };
  std::map<int, Claimed> touches_;
  std::set<int> heldKeys_;  // pressed since the last scene change, not yet released
  void cancel(const Claimed& claimed);
};

}  // namespace engine
