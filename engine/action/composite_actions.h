/*
 * Combines actions into one that can itself be nested, since each composite is an Action too. The
 * composites hold counted references to their children, and their progress is reset in
 * startWithTarget, so the same object can be run again.
 */
#pragma once
// Actions made of other actions: one after another, and repeated.
#include <initializer_list>
#include <vector>

#include "engine/action/action.h"
#include "engine/action/interval_actions.h"

namespace engine {

class Sequence : public Action {
 public:
  static Sequence* create(std::initializer_list<Action*> actions) {
    return autoreleased<Sequence>(std::vector<Action*>(actions));
  }
  // Null entries are skipped; an empty list gives a sequence that is done from the start.
  explicit Sequence(const std::vector<Action*>& actions);
  void startWithTarget(Node* target) override;
  double step(double dt) override;
  bool isDone() const override { return index_ >= actions_.size(); }
  void stop() override;
  double duration() const override;

 private:
  std::vector<RefPtr<Action>> actions_;
  size_t index_ = 0;
  // True once the first child has been started in this run.
  bool begun_ = false;
};

class Repeat : public Action {
 public:
  static Repeat* create(Action* action, unsigned times) { return autoreleased<Repeat>(action, times); }
  // The action must not be null: it is used without a check.
  Repeat(Action* action, unsigned times) : inner_(action), times_(times) {}
  void startWithTarget(Node* target) override;
  double step(double dt) override;
  bool isDone() const override { return done_ >= times_; }
  void stop() override;
  double duration() const override { return inner_->duration() * times_; }

 protected:
  RefPtr<Action> inner_;
  unsigned times_;
  unsigned done_ = 0;
};

class RepeatForever : public Repeat {
 public:
  static RepeatForever* create(Action* action) { return autoreleased<RepeatForever>(action); }
  // The largest unsigned value serves as the round count, so duration() is huge but finite.
  explicit RepeatForever(Action* action) : Repeat(action, ~0u) {}
  bool isDone() const override { return false; }
};

}  // namespace engine
