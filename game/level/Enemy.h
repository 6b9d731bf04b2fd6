#pragma once
// The boss: it guards its post, chasing the hero only while the hero is within `juli` and walking
// back otherwise. Its death turns the box collider of `water` into a trigger, so the way it
// blocked opens.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/level/EnemyState.h"
#include "game/level/LivingEntity.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

class Enemy : public LivingEntity {
 public:
  EnemyState enemyState = EnemyState::idle;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  // Prefab of the death effect.
  std::string enemyDie;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> water;
  int juli = 20;

  void Reflect(engine::Reflector& r) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void EnemyAttack();
  void EnemyAttackClose();

  // The state for the coming frames, from the state now and the hero's distance.
  static EnemyState NextState(EnemyState state, float distanceToHero, int chaseRadius);
  glm::vec3 post() const { return enemy; }

 protected:
  void Start() override;
  void Update() override;
  void Die() override;

 private:
  engine::Ref<engine::Animator> ani;
  glm::vec3 enemy{0.0f};
};

}  // namespace game
