#pragma once
// The stars of an activity: the burst that celebrates a success, and the
// trail that follows a finger across the board. Both can leave the tree
// before the screen ends, so both are held.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/particle_system.h"

struct BurstTimes {
  int z;
  float waitBeforeHide;  // after the burst has grown
  float waitBeforeEnd;   // after the hide, before `onEnd`
};

class Celebration {
 public:
  explicit Celebration(engine::Node* layer) : layer_(layer) {}

  // The burst at `at`: it grows for 0.5 s, waits, hides, waits, then `onEnd`
  // runs. It replaces any burst before it.
  void burst(engine::Vec2 at, const BurstTimes& times, std::function<void()> onEnd);
  // The burst stops giving stars and fades out over 0.5 s; nothing when it has gone.
  void hideBurst();
  void removeBurst();
  engine::ParticleSystem* burstNode() const { return burst_.get(); }

  // The trail of the current touch: hidden until the finger moves. A new one
  // replaces (and removes) any trail a touch left behind.
  void startTrail(engine::Vec2 at, int z);
  void showTrailAt(engine::Vec2 at);  // nothing without a trail
  void removeTrail();                 // nothing when it has already gone
  engine::ParticleSystem* trail() const { return trail_.get(); }

 private:
  engine::Node* layer_;
  engine::RefPtr<engine::ParticleSystem> burst_;
  engine::RefPtr<engine::ParticleSystem> trail_;
};
