/*
 * Runs child actions on one node, passing the time one child's step leaves over to the next child
 * or round. A child is started, stepped until it reports done, then stopped; a null target after a
 * step means the whole action was stopped from inside it.
 */
#include "engine/action/composite_actions.h"

namespace engine {

Sequence::Sequence(const std::vector<Action*>& actions) {
  for (Action* a : actions)
    if (a) actions_.emplace_back(a);
}

double Sequence::duration() const {
  double total = 0;
  for (const auto& a : actions_) total += a->duration();
  return total;
}

void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  index_ = 0;
  // The first child starts in the first step, so stop() needs this flag to leave an unstarted
  // child alone.
  begun_ = false;
}

double Sequence::step(double dt) {
  RefPtr<Action> self(this);  // a callback may stop and drop this sequence
  if (!begun_) {
    begun_ = true;
    if (!actions_.empty()) actions_[0]->startWithTarget(target_);
  }
  double left = dt;
  while (index_ < actions_.size()) {
    Action* current = actions_[index_].get();
    // If a 0.5 s child is given 0.7 s and returns 0.2, the next child gets that 0.2 in the same
    // frame.
    left = current->step(left);
    if (!target_) return 0;  // stopped from inside
    if (!current->isDone()) return 0;
    current->stop();
    // Started only now, so it reads its start values from where the previous child left the node.
    if (++index_ < actions_.size()) actions_[index_]->startWithTarget(target_);
  }
  return left;
}

void Sequence::stop() {
  if (begun_ && index_ < actions_.size()) actions_[index_]->stop();
  Action::stop();
}

void Repeat::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = 0;
  inner_->startWithTarget(target);
}

double Repeat::step(double dt) {
  RefPtr<Action> self(this);
  double left = dt;
  // The cap of 1000 rounds per call keeps an inner action that uses up no time from blocking the
  // frame.
  for (int guard = 0; guard < 1000 && done_ < times_; ++guard) {
    left = inner_->step(left);
    if (!target_) return 0;
    if (!inner_->isDone()) return 0;
    inner_->stop();
    ++done_;
    if (done_ >= times_) return left;
    // Restarted before the time check, so the inner action is already started when the next step
    // comes.
    inner_->startWithTarget(target_);
    if (left <= 0) return 0;  // the next round starts on the next frame
  }
  return 0;
}

void Repeat::stop() {
  inner_->stop();
  Action::stop();
}

}  // namespace engine
