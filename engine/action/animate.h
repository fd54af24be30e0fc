#pragma once
// Frame animation: shows the frames of an animation one after another.
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/action/interval_actions.h"
#include "engine/core/ref.h"

namespace engine {

class SpriteFrame;

class Animation : public Ref {
 public:
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame);
  // Frames named by a printf pattern with one %d, numbers first..last (a
  // missing frame is skipped with a log line).
  static Animation* createFromPattern(const std::string& pattern, int first, int last, float delayPerFrame);
  Animation(const std::vector<SpriteFrame*>& frames, float delay);
  const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }
  float delayPerFrame() const { return delay_; }

 private:
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delay_;
};

class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation) { return autoreleased<Animate>(animation); }
  explicit Animate(Animation* animation);
  void update(float progress) override;

 private:
  RefPtr<Animation> animation_;
  int shown_ = -1;
};

}  // namespace engine
