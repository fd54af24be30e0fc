#pragma once
// Timed actions run on a node by the action manager. `step` advances an
// action by dt seconds and returns the time left over beyond its end, so
// chains stay exact whatever the frame length. Stopping is safe at any time,
// also from inside a callback of the action being stopped.
#include "engine/core/ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual double step(double dt) = 0;
  virtual bool isDone() const = 0;
  virtual void stop() { target_ = nullptr; }
  virtual double duration() const { return 0; }
  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;
  int tag_ = -1;
};

// An action that runs over a fixed time and maps it onto update(0..1).
class ActionInterval : public Action {
 public:
  void startWithTarget(Node* target) override {
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = false;
  }
  double step(double dt) override;
  bool isDone() const override;
  double duration() const override { return duration_; }
  virtual void update(float progress) = 0;

 protected:
  explicit ActionInterval(double duration) : duration_(duration < 0 ? 0 : duration) {}
  double duration_;
  double elapsed_ = 0;
  bool started_ = false;
};

// An action that happens at once; all the time it is given is left over.
class ActionInstant : public Action {
 public:
  void startWithTarget(Node* target) override {
    Action::startWithTarget(target);
    done_ = false;
  }
  double step(double dt) override;
  bool isDone() const override { return done_; }
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
