#pragma once
// The hero inside a level. Every physics step it walks where the joystick points relative to the
// camera's heading, turns smoothly that way, falls under gravity, and sweeps a sphere around
// itself to pick up items, take enemy hits and find the goal. Reaching the goal wins the level;
// health at zero loses it.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/level/LivingEntity.h"

namespace engine {
class Animator;
class CharacterController;
class Collider;
}  // namespace engine

namespace game {

class DrogController;

class PlayerControl : public LivingEntity {
 public:
  static constexpr float kWalkSpeed = 30;
  // Of the joystick's radius: inside it the knob counts as centred. The walk keeps its one speed
  // outside it.
  static constexpr float kStickDeadZone = 0.12f;
  static constexpr float kGroundedFallSpeed = -2;
  // The sweep: layer 12 only, a sphere of radius 4 centred 6 units above the hero's feet.
  static constexpr int kSweepLayerMask = 1 << 12;
  static constexpr float kSweepRadius = 4;
  static constexpr float kSweepHeight = 6;

  static inline engine::Ref<PlayerControl> playerControl;

  // The animator that shows the hero: its own, or else the worn skin's under it (CreatingModels).
  engine::Ref<engine::Animator> _anim;
  engine::Ref<DrogController> touch;
  engine::Ref<engine::GameObject> cam;
  engine::Ref<engine::CharacterController> controller;
  float turnSmoothTime = 0.1f;
  float turnSmoothVelocity = 0;
  glm::vec3 velocity{0.0f};
  float gravity = -9.81f;
  bool isShield = false;
  bool isAttack = false;
  bool isBlood = false;
  engine::Ref<engine::Animator> ani;
  std::vector<engine::Ref<engine::Collider>> check;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void Move();
  void Stop();
  void Win();

  // The heading in degrees the joystick points to: its direction turned by the camera's heading.
  static float TargetHeading(float horizontal, float vertical, float cameraHeading);
  // Whether a knob offset lies inside the joystick's dead zone (kStickDeadZone of maxRadius).
  static bool InStickDeadZone(float horizontal, float vertical, float maxRadius);

 protected:
  void Start() override;
  void Die() override;

 private:
  // The knock-back starts at this speed away from the swing and dies out over about this long.
  static constexpr float kKnockbackSpeed = 18.0f;
  static constexpr float kKnockbackSeconds = 0.15f;
  glm::vec3 knockback_{0.0f};
  void Sweep();
  void Handle(engine::Collider& touched);
  // A swing from an attack volume at from: costs health once, flashes the hero and knocks it a
  // little way back from the swing.
  void TakeSwing(const glm::vec3& from);
  void SetAnimatorBool(const char* name, bool value);
};

}  // namespace game
