/*
 * Keeps timers in one list, in the order added, and advances them by the frame time. Removal only
 * marks a timer dead; the outermost update erases dead entries at its end, so callbacks may add or
 * remove timers while the list is walked. Pauses are kept by owner, apart from the timers, so they
 * also cover timers added later.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/core/time_epsilon.h"

namespace engine {
void Scheduler::schedule(const void* owner, const std::string& key, Callback callback, float interval, unsigned repeats,
                         float delay) {
  unschedule(owner, key);
  auto t = std::make_shared<Timer>();
  t->owner = owner;
  t->key = key;
  t->callback = std::move(callback);
  t->interval = interval;
  t->delay = delay;
  t->repeats = repeats;
  timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const void* owner, const std::string& key) {
  for (auto& t : timers_)
    if (!t->dead && t->owner == owner && t->key == key) t->dead = true;
}

void Scheduler::unscheduleAllFor(const void* owner) {
  for (auto& t : timers_)
    if (t->owner == owner) t->dead = true;
}

bool Scheduler::isScheduled(const void* owner, const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const auto& t) { return !t->dead && t->owner == owner && t->key == key; });
}

void Scheduler::pause(const void* owner) { paused_.insert(owner); }
void Scheduler::resume(const void* owner) { paused_.erase(owner); }
bool Scheduler::isPaused(const void* owner) const { return paused_.contains(owner); }

size_t Scheduler::timerCount() const {
  return std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; });
}

void Scheduler::fire(Timer& t, float dt) {
  ++t.runs;
  // With repeats 2 the third run makes runs 3 and marks the timer dead before its callback, which
  // may then schedule the same key afresh.
  if (t.repeats != kForever && t.runs > t.repeats) t.dead = true;
  Callback callback = t.callback;  // the callback may replace or remove its own timer
  callback(dt);
}

void Scheduler::update(double dt) {
  ++updating_;
  // Only the timers present now take part; later ones arm on the next update.
  size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    // The copy keeps the timer alive if a callback's schedule makes the vector reallocate.
    std::shared_ptr<Timer> t = timers_[i];
    if (t->dead || isPaused(t->owner)) continue;
    if (!t->armed) {
      t->armed = true;
      continue;
    }
    t->elapsed += dt;
    if (t->runs == 0 && t->delay > 0) {
      if (t->elapsed + kTimeEpsilon < t->delay) continue;
      // Time past the delay carries over: delay 1, interval 0.5 and elapsed 1.6 leave 0.6, so the
      // loop below ticks once more and keeps 0.1.
      t->elapsed -= t->delay;
      fire(*t, static_cast<float>(t->delay));
      if (t->interval <= 0) t->elapsed = 0;
      if (t->dead || t->interval <= 0) continue;
    }
    if (t->interval <= 0) {  // every frame
      fire(*t, static_cast<float>(dt));
      continue;
    }
    while (!t->dead && t->elapsed + kTimeEpsilon >= t->interval) {
      t->elapsed -= t->interval;
      fire(*t, static_cast<float>(t->interval));
    }
  }
  --updating_;
  // Erasing inside a nested update would shift the indexes the outer loop still uses.
  if (updating_ == 0) std::erase_if(timers_, [](const auto& t) { return t->dead; });
}

}  // namespace engine
