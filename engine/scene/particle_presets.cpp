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
  s.startColour = {0.5f, 0.5f, 0.5f, 1};
  s.startColourVar = {0.5f, 0.5f, 0.5f, 0.5f};
  s.endColour = {0, 0, 0, 1};
  s.additive = true;
  return s;
}

}  // namespace engine
