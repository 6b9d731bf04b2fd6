/*
 * Emits particles, moves them and turns them into quads for drawing. Play starts a cycle with a
 * burst, Simulate ages and moves the live particles before emitting new ones, and AppendQuads
 * reads the result. Particles are kept in world space, so those already born do not follow the
 * object when it moves.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kPi = 3.14159265358979f;

}  // namespace

void ParticleSystem::Reflect(Reflector& r) {
  r.Field("duration", duration);
  r.Field("looping", looping);
  r.Field("playOnAwake", playOnAwake);
  r.Field("emissionRate", emissionRate);
  r.Field("burstCount", burstCount);
  r.Field("maxParticles", maxParticles);
  r.Field("startLifetime", startLifetime);
  r.Field("lifetimeVariation", lifetimeVariation);
  r.Field("startSpeed", startSpeed);
  r.Field("speedVariation", speedVariation);
  r.Field("startSize", startSize);
  r.Field("endSize", endSize);
  r.Field("startColor", startColor);
  r.Field("endColor", endColor);
  r.Field("gravity", gravity);
  r.Field("drag", drag);
  r.Field("shape", shape);
  r.Field("shapeRadius", shapeRadius);
  r.Field("coneAngle", coneAngle);
  r.Field("additive", additive);
  r.Field("sprite", sprite);
  r.Field("randomSeed", randomSeed);
}

void ParticleSystem::Awake() {
  // Seeding must come before Play, whose burst already draws random numbers. A fixed non-zero seed
  // repeats the same sequence.
  random_.seed(randomSeed != 0 ? std::uint32_t(randomSeed) : std::random_device{}());
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { Engine::current().Get<RenderSystem>().Register(*this); }
void ParticleSystem::OnDisable() { Engine::current().Get<RenderSystem>().Unregister(*this); }

void ParticleSystem::Play() {
  // Calling Play while playing changes nothing: no second burst and no restarted cycle.
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // Particles beyond maxParticles are dropped, not put off until there is room.
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  glm::vec3 direction;
  if (shape == Shape::Cone) {
    // The square root spreads directions over the cone's cross-section; a plain random angle would
    // crowd them around the axis.
    float angle = glm::radians(coneAngle) * std::sqrt(Random01()), around = 2 * kPi * Random01();
    direction = {std::sin(angle) * std::cos(around), std::cos(angle), std::sin(angle) * std::sin(around)};
  } else {
    // A uniform height z with a uniform turn around the axis covers the sphere evenly, without
    // bunching at the poles.
    float z = 2 * Random01() - 1, around = 2 * kPi * Random01(), ring = std::sqrt(1 - z * z);
    direction = {ring * std::cos(around), z, ring * std::sin(around)};
  }
  glm::quat rotation = transform().rotation();
  glm::vec3 worldDir = rotation * direction;
  // The cube root fills the volume evenly instead of crowding the centre. The offset lies along
  // the flight direction, so particles start out on their own path.
  float offset = shape == Shape::Point ? 0.0f : shapeRadius * std::cbrt(Random01());
  // Variation only lowers the value: speed 2 with variation 0.3 gives 1.4 to 2.
  float speed = startSpeed * (1.0f - speedVariation * Random01());
  // The floor keeps the lifetime above zero, since AppendQuads divides by it.
  float life = std::max(0.01f, startLifetime * (1.0f - lifetimeVariation * Random01()));
  particles_.push_back({transform().position() + worldDir * offset, worldDir * speed, 0.0f, life});
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * kGravity * dt;
    // Clamped at 0 so that strong drag over a long frame stops a particle rather than reversing
    // it.
    p.velocity *= std::max(0.0f, 1.0f - drag * dt);
    p.position += p.velocity * dt;
  }
  // Removing the dead first frees their places under maxParticles for this step's emission.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  cycleTime_ += dt;
  emitDebt_ += emissionRate * dt;
  // Carries fractions of a particle between frames: at rate 10 and dt 0.016 the debt grows by
  // 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
  int due = int(emitDebt_);
  emitDebt_ -= due;
  Emit(due);
  if (cycleTime_ >= duration) {
    if (looping) {
      // Keeps the overshoot so that cycles do not drift; the lower limit avoids fmod by zero when
      // duration is 0. A step spanning several cycles still gives one burst.
      cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
      Emit(burstCount);
    } else {
      playing_ = false;
    }
  }
}

const Texture* ParticleSystem::texture() {
  texture_.Refresh(sprite, &LoadTexture);
  return texture_ ? texture_.get() : SoftDotTexture().get();
}

void ParticleSystem::AppendQuads(std::vector<QuadVertex>& out, const glm::vec3& right, const glm::vec3& up) const {
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Half the size, because each corner is offset from the centre in both directions.
    float half = glm::mix(startSize, endSize, t) * 0.5f;
    glm::u8vec4 color = ToBytes(glm::mix(startColor, endColor, t));
    glm::vec3 r = right * half, u = up * half;
    // Corners run bottom left, top left, top right, bottom right, with texture v = 0 at the top.
    out.push_back({p.position - r - u, {0, 1}, color});
    out.push_back({p.position - r + u, {0, 0}, color});
    out.push_back({p.position + r + u, {1, 0}, color});
    out.push_back({p.position + r - u, {1, 1}, color});
  }
}

}  // namespace engine
