/*
 * Advances timed and instant actions and hands back unused time.
 */
#include "engine/action/action.h"

#include <algorithm>

#include "engine/core/time_epsilon.h"

namespace engine {
double ActionInterval::step(double dt) {
  started_ = true;
  elapsed_ += dt;
  float progress = duration_ > 0 ? static_cast<float>(std::min(1.0, elapsed_ / duration_)) : 1.f;
  if (elapsed_ + kTimeEpsilon >= duration_) progress = 1.f;
  update(progress);
  // At 0.9 of 1 second, a step of 0.3 updates with 1 and returns 0.2.
  return elapsed_ > duration_ ? elapsed_ - duration_ : 0.0;
}

bool ActionInterval::isDone() const { return started_ && elapsed_ + kTimeEpsilon >= duration_; }

double ActionInstant::step(double dt) {
  if (!done_) {
    // Set before execute(), so a nested step cannot run it twice.
    done_ = true;
    execute();
  }
  return dt;
}

}  // namespace engine
