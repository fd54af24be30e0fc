#pragma once
// A particle emitter. Particles are born at the emitter's place and stay
// where they were born when the emitter moves (a trail); scaling the emitter
// spreads its particles around it.
#include <string>
#include <vector>

#include "engine/assets/texture_cache.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_presets.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
 public:
  static ParticleSystem* create(const ParticleSettings& settings);
  static ParticleSystem* createFlower(int totalParticles) { return create(flowerPreset(totalParticles)); }
  bool init(const ParticleSettings& settings);

  void setTexture(const std::string& picturePath);
  void setLife(float seconds) { settings_.life = seconds; }
  float getLife() const { return settings_.life; }
  void setTangentialAccel(float a) { settings_.tangentialAccel = a; }
  float getTangentialAccel() const { return settings_.tangentialAccel; }
  const ParticleSettings& settings() const { return settings_; }
  int particleCount() const { return int(particles_.size()); }
  // The scale of sizes, speeds and accelerations against the settings: the
  // session's picture scale when the emitter was made.
  float lengthScale() const { return lengthScale_; }

  void update(float dt);
  void draw(DrawContext& context, const Affine& transform, uint8_t opacity) override;
  const char* kindName() const override { return "ParticleSystem"; }
  std::string pictureName() const override { return picture_; }

 private:
  struct Particle {
    Vec2 birthPlace;  // the emitter's position when it was born (parent space)
    Vec2 offset;      // its own travel, in the emitter's space
    Vec2 velocity;
    float radialAccel, tangentialAccel;
    float life, age;
    float size, sizeDelta;
    Colour4F colour, colourDelta;
  };
  float random01();
  float randomMinus1To1() { return random01() * 2 - 1; }
  void emit();

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  RefPtr<Texture> texture_;
  std::string picture_;
  float lengthScale_ = 1;
  float emitCounter_ = 0, elapsed_ = 0;
  uint32_t randomState_;
};

}  // namespace engine
