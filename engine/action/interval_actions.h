/*
 * Declares timed actions that take their end value or offset at creation and their start value
 * from the node when they start. The same action can therefore be created long before it runs, or
 * be restarted by a Repeat. ActionInterval holds the duration, and update() receives the progress.
 */
#pragma once
// Actions that change one property of their node over time.
#include "engine/action/action.h"
#include "engine/core/math.h"

namespace engine {

// Makes an object and hands its first reference to the autorelease pool. The caller must retain
// it, for example in a RefPtr, before the pool drains, or it is freed. The arguments are
// forwarded, so a moved function is not copied here.
template <class T, class... Args>
T* autoreleased(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->autorelease();
  return object;
}

// Ends at the same point wherever the node starts.
class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(double duration, Vec2 to) { return autoreleased<MoveTo>(duration, to); }
  MoveTo(double duration, Vec2 to) : ActionInterval(duration), to_(to) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  Vec2 from_, to_;
};

// Repeating it carries the node on by the same offset each round, since the start is read again
// each time.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(double duration, Vec2 by) { return autoreleased<MoveBy>(duration, by); }
  MoveBy(double duration, Vec2 by) : ActionInterval(duration), by_(by) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  Vec2 from_, by_;
};

class ScaleTo : public ActionInterval {
 public:
  // One factor for both axes keeps the proportions only if the node starts with equal scales.
  static ScaleTo* create(double duration, float s) { return autoreleased<ScaleTo>(duration, s, s); }
  static ScaleTo* create(double duration, float sx, float sy) { return autoreleased<ScaleTo>(duration, sx, sy); }
  ScaleTo(double duration, float sx, float sy) : ActionInterval(duration), toX_(sx), toY_(sy) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  // The starting scales are placeholders until startWithTarget reads the node's own.
  float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(double duration, float degrees) { return autoreleased<RotateTo>(duration, degrees); }
  RotateTo(double duration, float degrees) : ActionInterval(duration), to_(degrees) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  float from_ = 0, to_;
};

// Clockwise degrees, added to the rotation the node has when it starts.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(double duration, float degrees) { return autoreleased<RotateBy>(duration, degrees); }
  RotateBy(double duration, float degrees) : ActionInterval(duration), by_(degrees) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  float from_ = 0, by_;
};

// Opacity runs from 0, invisible, to 255, opaque.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(double duration, uint8_t opacity) { return autoreleased<FadeTo>(duration, opacity); }
  FadeTo(double duration, uint8_t opacity) : ActionInterval(duration), to_(opacity) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  uint8_t from_ = 255, to_;
};

// Starts from the node's current opacity, so a node that is already opaque shows no change.
struct FadeIn {
  static FadeTo* create(double duration) { return FadeTo::create(duration, 255); }
};
// Leaves the node in place at opacity 0; it is neither hidden nor removed.
struct FadeOut {
  static FadeTo* create(double duration) { return FadeTo::create(duration, 0); }
};

// Changes nothing on the node; it only uses up time, which holds back the next action in a
// Sequence.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(double duration) { return autoreleased<DelayTime>(duration); }
  explicit DelayTime(double duration) : ActionInterval(duration) {}
  void update(float) override {}
};

}  // namespace engine
