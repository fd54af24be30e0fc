#include "engine/scene/particle_presets.h"

namespace engine {

ParticleSettings flowerPreset(int totalParticles) {
  ParticleSettings s;
  s.totalParticles = totalParticles;
  s.duration = -1;
  s.life = 4;
  s.lifeVar = 1;
  s.angle = 90;
  s.angleVar = 360;
  s.speed = 80;
  s.speedVar = 10;
  s.radialAccel = -60;
  s.tangentialAccel = 15;
  s.startSize = 30;
  s.startSizeVar = 10;
  s.endSize = 30;
  s.endSizeVar = 10;
  // The picture's own colours, untinted; each star fades out by opacity.
  // Blended, not added: overlapping stars stay stars instead of burning white.
  s.startColour = {1, 1, 1, 1};
  s.endColour = {1, 1, 1, 0};
  s.additive = false;
  return s;
}

}  // namespace engine
