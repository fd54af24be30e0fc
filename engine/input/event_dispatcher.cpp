/*
 * Keeps the registered listeners, the touches they have claimed and the keys held down, and routes
 * events through them. A touch-down asks the listeners in the order orderedFor computes and
 * records those that accept; later phases go straight to that record without looking at the tree
 * again. Callbacks may change the listener list, so dispatch works on counted copies and checks
 * registered_ before it calls a listener.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/scene/node.h"

namespace engine {

EventDispatcher::~EventDispatcher() { removeAll(); }

void EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* target) {
  // A listener that is already registered keeps its first target. The list takes its own
  // reference, so an autoreleased listener outlives the pool's drain.
  if (!listener || !target || listener->registered_) return;
  listener->target_ = target;
  listener->registered_ = true;
  listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener) return;
  // Cleared before the erase, which may drop the last reference and free the listener. A dispatch
  // in progress reads the flag and skips it.
  listener->registered_ = false;
  std::erase_if(listeners_, [&](const auto& l) { return l.get() == listener; });
}

void EventDispatcher::forEachTarget(Node* target, bool recursive, void (*fn)(EventListener*)) {
  std::vector<Node*> targets{target};
  // The list grows while it is walked, which gathers the whole subtree level by level. An index
  // stays valid when push_back reallocates, an iterator would not.
  for (size_t i = 0; recursive && i < targets.size(); ++i)
    for (Node* child : targets[i]->getChildren()) targets.push_back(child);
  auto snapshot = listeners_;
  for (auto& l : snapshot)
    if (std::find(targets.begin(), targets.end(), l->target_) != targets.end()) fn(l.get());
}

void EventDispatcher::removeListenersForTarget(Node* target, bool recursive) {
  // Collected first, because removeEventListener erases from listeners_ and would invalidate a
  // loop over it.
  std::vector<EventListener*> doomed;
  std::vector<Node*> targets{target};
  for (size_t i = 0; recursive && i < targets.size(); ++i)
    for (Node* child : targets[i]->getChildren()) targets.push_back(child);
  for (auto& l : listeners_)
    if (std::find(targets.begin(), targets.end(), l->target_) != targets.end()) doomed.push_back(l.get());
  for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
  forEachTarget(target, recursive, [](EventListener* l) { l->paused_ = true; });
}
void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
  forEachTarget(target, recursive, [](EventListener* l) { l->paused_ = false; });
}

void EventDispatcher::removeAll() {
  // No cancel is sent here; a dispatch still running over its own copy sees the cleared flags and
  // stops calling these listeners.
  for (auto& l : listeners_) l->registered_ = false;
  listeners_.clear();
  touches_.clear();
  heldKeys_.clear();
}

void EventDispatcher::cancelAllTouches() {
  // Moved out first, so a callback can start or end touches without disturbing this loop.
  auto claimed = std::move(touches_);
  touches_.clear();
  for (auto& [id, touch] : claimed) cancel(touch);
}

// Every listener that still holds the touch goes back to its idle state.
void EventDispatcher::cancel(const Claimed& claimed) {
  for (const auto& l : claimed.listeners) {
    if (!l->registered_ || !l->onTouchCancelled) continue;
    // Called through a copy, so the callback may replace or clear onTouchCancelled while it runs.
    auto fn = l->onTouchCancelled;
    fn(claimed.touch.get());
  }
}

bool EventDispatcher::holdsTouch(const TouchListener* listener) const {
  for (const auto& [id, claimed] : touches_)
    for (const auto& l : claimed.listeners)
      if (l.get() == listener) return true;
  return false;
}

// Listeners of nodes in the tree under `root`, topmost (last drawn) first.
std::vector<EventListener*> EventDispatcher::orderedFor(Node* root) const {
  // Numbers the nodes in drawing order: children with negative z, the node itself, then the other
  // children. A node with leaf children at z -1 and 2 gets index 1, between their 0 and 2. This
  // works only if the negative children come first in the list.
  std::unordered_map<const Node*, size_t> drawIndex;
  size_t counter = 0;
  auto walk = [&](auto&& self, const Node* node) -> void {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) self(self, children[i]);
    drawIndex[node] = counter++;
    for (; i < children.size(); ++i) self(self, children[i]);
  };
  if (root) walk(walk, root);
  std::vector<std::pair<size_t, EventListener*>> ordered;
  for (size_t i = 0; i < listeners_.size(); ++i) {
    EventListener* l = listeners_[i].get();
    auto it = drawIndex.find(l->target_);
    // The lookup is tested first, so target_ is dereferenced only when that node was found in the
    // tree.
    if (it == drawIndex.end() || l->paused_ || !l->enabled_ || !l->target_->isRunning()) continue;
    ordered.emplace_back(it->second, l);
  }
  // Topmost first; among listeners of one node, the earlier registered first.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<EventListener*> result;
  result.reserve(ordered.size());
  for (auto& [index, l] : ordered) result.push_back(l);
  return result;
}

void EventDispatcher::dispatchTouch(Node* root, TouchPhase phase, int touchId, Vec2 point) {
  // Touches come from outside: a point that is not a number means nothing.
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
  if (phase == TouchPhase::Began) {
    // A new touch-down for a finger still down: the old touch is lost.
    if (auto old = touches_.find(touchId); old != touches_.end()) {
      // Taken out of the map before the cancel, so holdsTouch counts its listeners as free again
      // when their callbacks run and when the new touch is offered.
      Claimed superseded = std::move(old->second);
      touches_.erase(old);
      cancel(superseded);
    }
    Claimed claimed;
    claimed.touch = new Touch();
    claimed.touch->release();  // RefPtr holds the only reference
    claimed.touch->setTouchInfo(touchId, point, true);
    std::vector<RefPtr<EventListener>> order;
    for (EventListener* l : orderedFor(root)) order.emplace_back(l);
    for (auto& l : order) {
      auto* touchListener = dynamic_cast<TouchListener*>(l.get());
      if (!touchListener || !touchListener->registered_ || !touchListener->onTouchBegan) continue;
      // One touch at a time per listener: a second finger passes it by.
      if (holdsTouch(touchListener)) continue;
      if (touchListener->onTouchBegan(claimed.touch.get())) {
        claimed.listeners.emplace_back(touchListener);
        // Listeners that accepted earlier keep the touch too: if A accepts without swallowing and
        // B accepts and swallows, both hold it and C below is not asked.
        if (touchListener->isSwallowTouches()) break;
      }
    }
    // A touch nobody accepted is not stored, so its later phases find no entry and are dropped.
    if (!claimed.listeners.empty()) touches_[touchId] = std::move(claimed);
    return;
  }
  auto it = touches_.find(touchId);
  if (it == touches_.end()) return;
  Claimed claimed = it->second;  // a callback may end this touch
  // An ending touch leaves the map before the callbacks run, so its listeners can already claim
  // another touch from inside them.
  if (phase != TouchPhase::Moved) touches_.erase(touchId);
  claimed.touch->setTouchInfo(touchId, point, false);
  for (auto& l : claimed.listeners) {
    // Pausing and enabling are not consulted here: a listener disabled in mid-touch still hears
    // how the touch ends.
    if (!l->registered_) continue;
    const auto& callback = phase == TouchPhase::Moved   ? l->onTouchMoved
                           : phase == TouchPhase::Ended ? l->onTouchEnded
                                                        : l->onTouchCancelled;
    if (callback) {
      auto fn = callback;
      fn(claimed.touch.get());
    }
  }
}

void EventDispatcher::dispatchKey(Node* root, int keyCode, bool pressed) {
  // Repeated presses are passed on, but only one release is: press, press, release, release gives
  // two onKeyPressed calls and one onKeyReleased.
  if (pressed)
    heldKeys_.insert(keyCode);
  else if (heldKeys_.erase(keyCode) == 0)
    return;  // pressed on an earlier screen, or never
  std::vector<RefPtr<EventListener>> order;
  for (EventListener* l : orderedFor(root)) order.emplace_back(l);
  for (auto& l : order) {
    auto* keyListener = dynamic_cast<KeyListener*>(l.get());
    if (!keyListener || !keyListener->registered_) continue;
    auto fn = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
    if (fn) fn(keyCode);
  }
}

}  // namespace engine
