/*
 * Defines actions whose whole effect is one execute() call, so they can stand between timed
 * actions in a Sequence. Each create() returns an autoreleased object: whoever wants to keep it
 * must hold a reference.
 */
#pragma once
// Actions that happen at once: a call, show, hide, place, remove.
#include <functional>

#include "engine/action/action.h"
#include "engine/action/interval_actions.h"
#include "engine/core/math.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn) { return autoreleased<CallFunc>(std::move(fn)); }
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  void execute() override {
    auto fn = fn_;  // the call may stop and free this action
    // An empty function is allowed and simply does nothing.
    if (fn) fn();
  }

 private:
  std::function<void()> fn_;
};

// Changes visibility only; the node stays where it is in the tree.
class Show : public ActionInstant {
 public:
  static Show* create() { return autoreleased<Show>(); }
  void execute() override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create() { return autoreleased<Hide>(); }
  void execute() override;
};

class Place : public ActionInstant {
 public:
  static Place* create(Vec2 at) { return autoreleased<Place>(at); }
  explicit Place(Vec2 at) : at_(at) {}
  void execute() override;

 private:
  // An absolute position, fixed at creation, unlike the offset MoveBy takes.
  Vec2 at_;
};

class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create() { return autoreleased<RemoveSelf>(); }
  void execute() override;
};

}  // namespace engine
