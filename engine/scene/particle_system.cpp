/*
 * Simulates an emitter's particles and draws each as one textured quad. A timer set in init()
 * calls update() every frame the node runs; it emits new particles, moves them all and drops the
 * expired ones, while draw() only reads the list. Each particle remembers where the emitter stood
 * at its birth, in the parent's space, so moving the emitter leaves earlier particles behind.
 */
#include "engine/scene/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/file_utils.h"
#include "engine/assets/texture_cache.h"
#include "engine/core/services.h"
#include "engine/scene/draw_context.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
// Moved on by each init(), so an emitter's sequence depends on how many were made before it.
uint32_t g_emitterSeed = 0x9E3779B9u;
}  // namespace

ParticleSystem* ParticleSystem::create(const ParticleSettings& settings) {
  return createAutoreleased<ParticleSystem>(settings);
}

bool ParticleSystem::init(const ParticleSettings& settings) {
  settings_ = settings;
  // The settings are in the full-size design's units; with the half-size
  // pictures every particle is drawn and travels at half the size too.
  const Services* session = servicesOrNull();
  lengthScale_ = session ? session->fileUtils.getPictureScale() : 1;
  // Each emitter has its own fixed sequence, so runs repeat exactly and the
  // game's own random draws are not disturbed.
  randomState_ = (g_emitterSeed = g_emitterSeed * 1664525u + 1013904223u) | 1u;
  // update() caps the list at totalParticles, so this one allocation is enough. A negative total
  // would turn into a huge unsigned size, hence the max.
  particles_.reserve(std::max(0, settings.totalParticles));
  scheduleUpdate([this](float dt) { update(dt); });
  return true;
}

void ParticleSystem::setTexture(const std::string& picturePath) {
  picture_ = picturePath;
  texture_ = services().textureCache.addImage(picturePath);
}

// A xorshift generator: a zero state would stay zero for ever, which the low bit set in init()
// prevents. The 24 bits kept fit a float exactly, so the result can reach 0 but not 1.
float ParticleSystem::random01() {
  randomState_ ^= randomState_ << 13;
  randomState_ ^= randomState_ >> 17;
  randomState_ ^= randomState_ << 5;
  return float(randomState_ & 0xFFFFFF) / float(0x1000000);
}

void ParticleSystem::emit() {
  const ParticleSettings& s = settings_;
  const float k = lengthScale_;
  Particle p;
  p.birthPlace = position_;
  p.offset = Vec2(s.positionVar.x * randomMinus1To1(), s.positionVar.y * randomMinus1To1()) * k;
  p.life = std::max(0.f, s.life + s.lifeVar * randomMinus1To1());
  p.age = 0;
  float angle = (s.angle + s.angleVar * randomMinus1To1()) * kPi / 180;
  float speed = (s.speed + s.speedVar * randomMinus1To1()) * k;
  p.velocity = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
  p.radialAccel = (s.radialAccel + s.radialAccelVar * randomMinus1To1()) * k;
  p.tangentialAccel = (s.tangentialAccel + s.tangentialAccelVar * randomMinus1To1()) * k;
  p.size = std::max(0.f, s.startSize + s.startSizeVar * randomMinus1To1()) * k;
  float end = std::max(0.f, s.endSize + s.endSizeVar * randomMinus1To1()) * k;
  // Only the divisor is raised, to avoid dividing by zero; a particle with p.life 0 is still
  // removed at the end of the update() that emitted it.
  float life = std::max(p.life, 1e-3f);
  // Change per second: from size 30 to 10 over 4 seconds is -5.
  p.sizeDelta = (end - p.size) / life;
  auto pick = [&](const Colour4F& c, const Colour4F& v) {
    return Colour4F{
        std::clamp(c.r + v.r * randomMinus1To1(), 0.f, 1.f), std::clamp(c.g + v.g * randomMinus1To1(), 0.f, 1.f),
        std::clamp(c.b + v.b * randomMinus1To1(), 0.f, 1.f), std::clamp(c.a + v.a * randomMinus1To1(), 0.f, 1.f)};
  };
  p.colour = pick(s.startColour, s.startColourVar);
  Colour4F endColour = pick(s.endColour, s.endColourVar);
  p.colourDelta = {(endColour.r - p.colour.r) / life, (endColour.g - p.colour.g) / life,
                   (endColour.b - p.colour.b) / life, (endColour.a - p.colour.a) / life};
  particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
  const ParticleSettings& s = settings_;
  elapsed_ += dt;
  // When the duration is over only emission stops; living particles run on to their own end.
  bool emitting = s.duration < 0 || elapsed_ < s.duration;
  if (emitting && s.life > 0) {
    float rate = float(s.totalParticles) / std::max(s.life, 1e-3f);
    // Fractions carry over between frames: 100 particles with a life of 4 make a rate of 25, so a
    // dt of 0.1 adds 2.5, which emits two and keeps 0.5.
    emitCounter_ += dt * rate;
    while (emitCounter_ >= 1 && int(particles_.size()) < s.totalParticles) {
      emit();
      emitCounter_ -= 1;
    }
    // At the cap the backlog is dropped, or a burst would follow as soon as places came free.
    if (int(particles_.size()) >= s.totalParticles) emitCounter_ = 0;
  }
  for (Particle& p : particles_) {
    p.age += dt;
    float len = p.offset.length();
    // At the birth place there is no direction outwards, so both accelerations are zero there
    // instead of dividing by zero.
    Vec2 radial = len > 1e-4f ? p.offset * (1 / len) : Vec2();
    Vec2 tangential(-radial.y, radial.x);
    Vec2 accel = s.gravity * lengthScale_ + radial * p.radialAccel + tangential * p.tangentialAccel;
    // The velocity changes first and the offset then uses the new value; swapping the two lines
    // would alter the paths.
    p.velocity = p.velocity + accel * dt;
    p.offset = p.offset + p.velocity * dt;
    p.size = std::max(0.f, p.size + p.sizeDelta * dt);
    p.colour.r += p.colourDelta.r * dt;
    p.colour.g += p.colourDelta.g * dt;
    p.colour.b += p.colourDelta.b * dt;
    p.colour.a += p.colourDelta.a * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::draw(DrawContext& context, const Affine& transform, uint8_t opacity) {
  if (!texture_ || particles_.empty()) return;
  static const float uv[4] = {0, 0, 1, 1};
  // Dividing by the scale cancels what the transform applies later: an emitter moved 10 units away
  // at scale 2 gives 5 here, drawn as 10 again. The offset is not divided, so it grows with the
  // scale.
  float sx = scaleX_ != 0 ? scaleX_ : 1, sy = scaleY_ != 0 ? scaleY_ : 1;
  for (const Particle& p : particles_) {
    // From its birth place (parent space) into the emitter's own space.
    Vec2 local((p.birthPlace.x - position_.x) / sx + p.offset.x, (p.birthPlace.y - position_.y) / sy + p.offset.y);
    float half = p.size / 2;
    // The last step before expiry can carry a channel past its end value, so it is clamped before
    // the cast: -0.02 becomes 0.
    auto channel = [](float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255); };
    uint8_t alpha = uint8_t(channel(p.colour.a) * opacity / 255);
    context.drawQuad(texture_->id(), transform, Rect(local.x - half, local.y - half, p.size, p.size), uv,
                     {channel(p.colour.r), channel(p.colour.g), channel(p.colour.b)}, alpha,
                     settings_.additive ? BlendMode::Additive : BlendMode::Alpha);
  }
}

}  // namespace engine
