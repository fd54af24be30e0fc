#pragma once
// Particle presets: every value of a named effect kept in one place.
#include "engine/core/math.h"

namespace engine {

struct Colour4F {
  float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleSettings {
  int totalParticles = 100;
  float duration = -1;  // seconds of emission; -1 = for ever
  float life = 1, lifeVar = 0;
  float angle = 90, angleVar = 0;  // degrees, counter-clockwise from +x
  float speed = 0, speedVar = 0;
  Vec2 gravity;
  float radialAccel = 0, radialAccelVar = 0;
  float tangentialAccel = 0, tangentialAccelVar = 0;
  float startSize = 10, startSizeVar = 0, endSize = 10, endSizeVar = 0;
  Colour4F startColour, startColourVar{0, 0, 0, 0}, endColour, endColourVar{0, 0, 0, 0};
  Vec2 positionVar;
  bool additive = false;
};

// A swirl of pictures thrown out in every direction and pulled back in a
// spiral, drawn in the picture's own colours and fading out as they age.
ParticleSettings flowerPreset(int totalParticles);

}  // namespace engine
