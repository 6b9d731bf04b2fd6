#pragma once
// A small particle emitter for effects (hits, heals, deaths, sparkles): camera-facing quads
// that are born in a shape around the object, fly at a start speed, fall under gravity, slow
// with drag, and blend their size and colour from start to end over their life. It runs on
// scaled time, so a paused game freezes effects too. Colours are sRGB with alpha.
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/res/ResourceSlot.h"
#include "engine/scene/Component.h"

namespace engine {

struct QuadVertex;
class Texture;

class ParticleSystem : public Component {
 public:
  enum class Shape { Point = 0, Sphere = 1, Cone = 2 };

  float duration = 1.0f;      // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  float emissionRate = 10.0f;  // particles per second
  int burstCount = 0;          // particles at the start of each cycle
  int maxParticles = 200;
  float startLifetime = 1.0f;
  float lifetimeVariation = 0.2f;  // share of the lifetime that varies at random
  float startSpeed = 2.0f;
  float speedVariation = 0.3f;
  float startSize = 0.3f;
  float endSize = 0.1f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float gravity = 0.0f;  // multiples of 9.81 m/s² downwards
  float drag = 0.0f;     // share of speed lost per second
  Shape shape = Shape::Sphere;
  float shapeRadius = 0.1f;
  float coneAngle = 25.0f;  // degrees around the object's +Y
  bool additive = false;
  std::string sprite;       // "" is a soft round dot
  int randomSeed = 0;       // 0: a different sequence each run

  void Reflect(Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Play();
  // Stops emitting; live particles finish their lives unless clear is set.
  void Stop(bool clear = false);
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  size_t particleCount() const { return particles_.size(); }
  // Advances the simulation by dt seconds (Update does this with the frame's scaled time).
  void Simulate(float dt);

  // Appends one quad per particle, facing the camera whose right and up vectors are given.
  void AppendQuads(std::vector<QuadVertex>& out, const glm::vec3& cameraRight, const glm::vec3& cameraUp) const;
  const Texture* texture();

 private:
  struct Particle {
    glm::vec3 position, velocity;
    float age, lifetime;
  };
  void Spawn();
  float Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

  std::vector<Particle> particles_;
  std::mt19937 random_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  ResourceSlot<const Texture> texture_;
};

}  // namespace engine
