/*
 * Creates the two star effects of an activity from one kind of particle system and takes them away
 * again. The burst carries its whole timetable as a single action sequence on its own node, ending
 * in the caller's step. The trail has no timetable and follows the calls made for each touch. Held
 * references show whether an effect is still there, so hiding or removing one that has gone does
 * nothing.
 */
#include "activities/celebration.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"

namespace {
constexpr const char* kStar = "common/star.png";
// The burst: a short-lived bloom that grows over the whole screen.
constexpr int kBurstStars = 100;
constexpr float kBurstSwirl = 2, kBurstLife = 1, kBurstGrowsTo = 4;
constexpr double kGrowSeconds = 0.5, kFadeSeconds = 0.5;
// The trail: denser and longer-lived, so the finger's way stays visible.
constexpr int kTrailStars = 200;
constexpr float kTrailSwirl = 10, kTrailLife = 3;

engine::ParticleSystem* stars(int count, float swirl, float life) {
  engine::ParticleSystem* system = engine::ParticleSystem::createFlower(count);
  system->setTangentialAccel(swirl);
  system->setLife(life);
  system->setTexture(kStar);
  return system;
}

// Cleared before removal, so nothing reaches a system that has left the tree.
void remove(engine::RefPtr<engine::ParticleSystem>& held) {
  // The local reference keeps the system alive until this function ends, even when the removal is
  // asked for by the last step of the burst's own sequence.
  engine::RefPtr<engine::ParticleSystem> gone = std::move(held);
  if (gone && gone->getParent()) gone->removeFromParent();
}
}  // namespace

void Celebration::burst(engine::Vec2 at, const BurstTimes& times, std::function<void()> onEnd) {
  engine::ParticleSystem* burst = stars(kBurstStars, kBurstSwirl, kBurstLife);
  burst->setPosition(at);
  layer_->addChild(burst, times.z);
  burst_ = burst;
  // With waits of 1.0 s and 0.5 s, hideBurst runs at 1.5 s and onEnd at 2.0 s, just as the 0.5 s
  // fade is over. A shorter second wait would let onEnd run during the fade.
  burst->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kGrowSeconds, kBurstGrowsTo), engine::DelayTime::create(times.waitBeforeHide),
       engine::CallFunc::create([this] { hideBurst(); }), engine::DelayTime::create(times.waitBeforeEnd),
       engine::CallFunc::create(std::move(onEnd))}));
}

// The faded burst stays in the tree and in burst_ until removeBurst takes it out.
void Celebration::hideBurst() {
  if (!burst_) return;
  burst_->setLife(0);
  burst_->runAction(engine::FadeOut::create(kFadeSeconds));
}

void Celebration::removeBurst() { remove(burst_); }

void Celebration::startTrail(engine::Vec2 at, int z) {
  removeTrail();
  trail_ = stars(kTrailStars, kTrailSwirl, kTrailLife);
  trail_->setPosition(at);
  // A touch that ends before showTrailAt is called therefore shows no stars.
  trail_->setVisible(false);
  layer_->addChild(trail_.get(), z);
}

void Celebration::showTrailAt(engine::Vec2 at) {
  if (!trail_) return;
  trail_->setPosition(at);
  trail_->setVisible(true);
}

void Celebration::removeTrail() { remove(trail_); }
