/*
 * Builds frame lists, directly or from numbered names in the sprite frame cache, and plays them by
 * mapping an action's progress to a frame of the target sprite.
 */
#include "engine/action/animate.h"

#include <cstdio>

#include "engine/assets/sprite_frame_cache.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/sprite.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delay) {
  return autoreleased<Animation>(frames, delay);
}

// `last` is included. Each missing frame shortens the animation by one delay; with none found it
// is empty and lasts 0 seconds.
Animation* Animation::createFromPattern(const std::string& pattern, int first, int last, float delay) {
  std::vector<SpriteFrame*> frames;
  auto& cache = services().spriteFrameCache;
  for (int i = first; i <= last; ++i) {
    char name[256];
    std::snprintf(name, sizeof name, pattern.c_str(), i);
    if (SpriteFrame* f = cache.getSpriteFrameByName(name))
      frames.push_back(f);
    else {
      log("missing sprite frame: %s", name);
      noteAssetProblem(AssetProblem::kMissing, name);
    }
  }
  return create(frames, delay);
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float delay) : delay_(delay) {
  for (SpriteFrame* f : frames) frames_.emplace_back(f);
}

Animate::Animate(Animation* animation)
    : ActionInterval(double(animation->frames().size()) * double(animation->delayPerFrame())), animation_(animation) {}

void Animate::update(float progress) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  const auto& frames = animation_->frames();
  if (!sprite || frames.empty()) return;
  // With 4 frames, progress 0.5 gives frame 2; progress 1 would give 4 and is held to 3.
  int index = std::min(int(frames.size()) - 1, int(progress * float(frames.size())));
  // Skips needless changes between frames, but at the end the last frame is set regardless.
  if (index == shown_ && progress < 1) return;
  shown_ = index;
  sprite->setSpriteFrame(frames[index].get());
}

}  // namespace engine
