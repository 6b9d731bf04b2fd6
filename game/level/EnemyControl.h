#pragma once
// An ordinary enemy: it hunts the hero from the start, wherever the hero is, refreshing its path
// once a second until the hero has won or died. While the story hides the hero it stands still.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/level/LivingEntity.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

class EnemyControl : public LivingEntity {
 public:
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  // Prefab of the death effect.
  std::string enemyDie;

  void Reflect(engine::Reflector& r) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void EnemyAttack();
  void EnemyAttackClose();

 protected:
  void Start() override;
  void Update() override;
  void Die() override;

 private:
  engine::Coroutine UpdatePath();

  engine::Ref<engine::GameObject> player;
  float updateRate = 1;
  engine::Ref<engine::Animator> ani;
};

}  // namespace game
