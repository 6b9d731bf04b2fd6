#pragma once
// What the boss and the ordinary enemies do alike: stop and attack when they touch the hero, the
// attack volume that their swing switches on and off, recoil and damage when a projectile hits,
// and the fall when they die. Each kind calls these from its own callbacks.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace game {

class LivingEntity;

class EnemyCommon {
 public:
  static constexpr float kRecoilDistance = 5;
  static constexpr float kRecoilSeconds = 1;
  static constexpr float kRemoveAfterDeath = 1;

  // The attack volume: the first object below the enemy tagged "Attack" (inactive ones too).
  static engine::GameObject* AttackVolume(const engine::GameObject& enemy);
  static void SetAttackVolume(const engine::GameObject& enemy, bool active);
  // The swing has ended: the volume goes and the hero may be hurt by the next one.
  static void EndSwing(const engine::GameObject& enemy);

  // Whether the hero is out in the level. The story hides it (with the whole HUD) while a
  // dialogue or the first help page is read; enemies must not gather round it meanwhile.
  static bool HeroInPlay(const engine::GameObject* player);
  // A level that opens with a dialogue starts with the hero hidden, so an enemy that looked for
  // it then found nothing: it looks again until the hero is out.
  static void FindHeroOnceShown(engine::Ref<engine::GameObject>& player);
  // Keeps the enemy where it stands while the hero is hidden; true when it did.
  static bool HoldWhileHeroHidden(const engine::GameObject& enemy, engine::NavMeshAgent* agent,
                                  const engine::GameObject* player);

  static void StartTouchingHero(engine::NavMeshAgent* agent, engine::Animator* animator);
  static void StopTouchingHero(const engine::GameObject& enemy, engine::NavMeshAgent* agent,
                               engine::Animator* animator);

  // Whether the enemy can still be hit: alive, with its body collider on.
  static bool IsHittable(const engine::GameObject& enemy);
  // Whether `other` is a projectile that has not hit anything yet.
  static bool IsFreshProjectile(const engine::Collider& other);
  // The hit: sound, recoil away from the hero, damage, and the projectile is used up.
  static void TakeHit(LivingEntity& enemy, engine::Animator* animator, const glm::vec3& heroPosition,
                      float damage, engine::GameObject& projectile);

  // An enemy's trigger contacts: the hero's touch stops it and starts the swing (true then), a
  // fresh projectile hits it while it can be hit; the hero leaving lets it walk on.
  static bool TriggerEntered(LivingEntity& enemy, engine::Collider& other, engine::NavMeshAgent* agent,
                             engine::Animator* animator, const engine::GameObject* player);
  static void TriggerLeft(const engine::GameObject& enemy, const engine::Collider& other, engine::NavMeshAgent* agent,
                          engine::Animator* animator);

  // The fall after the counters: off every list and volume, the death effect, tipped over,
  // removed a second later.
  static void Fall(engine::GameObject& enemy, engine::NavMeshAgent* agent, const std::string& deathEffect);
};

}  // namespace game
