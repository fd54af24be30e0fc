#pragma once
// One-shot and repeating timers keyed by (owner, key). A repeating timer runs
// as many ticks in one frame as the elapsed time covers. Timers added during
// an update start counting at the next update; removed ones never fire again.
// Timers fire in the order they were added, so runs are reproducible.
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Scheduler {
 public:
  using Callback = std::function<void(float)>;
  static constexpr unsigned kForever = ~0u;

  // interval 0 = every frame. `repeats` extra runs after the first (kForever
  // for no end), the first one after `delay`. Re-scheduling a key replaces it.
  void schedule(const void* owner, const std::string& key, Callback callback, float interval,
                unsigned repeats = kForever, float delay = 0);
  void scheduleOnce(const void* owner, const std::string& key, Callback callback, float delay) {
    schedule(owner, key, std::move(callback), 0, 0, delay);
  }
  void unschedule(const void* owner, const std::string& key);
  void unscheduleAllFor(const void* owner);
  // Drops every trace of an owner that is going away.
  void forget(const void* owner) {
    unscheduleAllFor(owner);
    paused_.erase(owner);
  }
  bool isScheduled(const void* owner, const std::string& key) const;
  void pause(const void* owner);
  void resume(const void* owner);
  bool isPaused(const void* owner) const;

  void update(double dt);
  size_t timerCount() const;

 private:
  struct Timer {
    const void* owner;
    std::string key;
    Callback callback;
    double interval, delay;
    unsigned repeats;
    unsigned runs = 0;
    double elapsed = 0;
    bool armed = false;  // skips the update in which it was added
    bool dead = false;
  };
  void fire(Timer& timer, float dt);
  std::vector<std::shared_ptr<Timer>> timers_;
  std::unordered_set<const void*> paused_;
  int updating_ = 0;
};

}  // namespace engine
