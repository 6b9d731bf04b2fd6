/*
 * Holds the behaviour both enemy kinds share as static functions without state of their own: the
 * caller passes in its agent, animator and hero, and null ones are tolerated. Contacts enter
 * through TriggerEntered and TriggerLeft, which sort them by tag into touching the hero or taking
 * a hit, and TakeHit passes the damage on to LivingEntity::Attack. Fall switches the body collider
 * off, which is what makes IsHittable refuse later projectiles.
 */
#include "game/level/EnemyCommon.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/data/Prefab.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SceneSearch.h"
#include "game/level/ButtonControl.h"
#include "game/level/ChapterSounds.h"
#include "game/level/LivingEntity.h"
#include "game/level/PlayerControl.h"

namespace game {
namespace {

void SetBool(engine::Animator* animator, const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}

// Compares by address and removes every matching entry, so an enemy listed twice is gone after one
// call.
void ForgetTarget(const engine::GameObject& enemy) {
  ButtonControl* combat = ButtonControl::buttonControl.get();
  if (!combat) return;
  std::erase_if(combat->enemys, [&](const engine::Ref<engine::GameObject>& e) { return e.get() == &enemy; });
}

}  // namespace

engine::GameObject* EnemyCommon::AttackVolume(const engine::GameObject& enemy) {
  return SceneSearch::DescendantTagged(enemy, "Attack");
}

void EnemyCommon::SetAttackVolume(const engine::GameObject& enemy, bool active) {
  if (engine::GameObject* volume = AttackVolume(enemy)) volume->SetActive(active);
}

void EnemyCommon::EndSwing(const engine::GameObject& enemy) {
  SetAttackVolume(enemy, false);
  if (PlayerControl* hero = PlayerControl::playerControl.get()) hero->isBlood = false;
}

bool EnemyCommon::HeroInPlay(const engine::GameObject* player) { return player && player->activeInHierarchy(); }

void EnemyCommon::FindHeroOnceShown(engine::Ref<engine::GameObject>& player) {
  if (!player) player = engine::GameObject::FindWithTag("Player");
}

bool EnemyCommon::HoldWhileHeroHidden(const engine::GameObject& enemy, engine::NavMeshAgent* agent,
                                      const engine::GameObject* player) {
  // A null hero gives false, the same as a visible one, so a caller that goes on to use the hero
  // must test for null itself.
  if (!player || HeroInPlay(player)) return false;
  // Its own position as destination leaves the agent nowhere to walk, without the Stop that would
  // need a matching Resume.
  if (agent && agent->enabled()) agent->SetDestination(enemy.transform().position());
  return true;
}

void EnemyCommon::StartTouchingHero(engine::NavMeshAgent* agent, engine::Animator* animator) {
  if (agent) agent->Stop();
  SetBool(animator, "isPlayer", true);
}

void EnemyCommon::StopTouchingHero(const engine::GameObject& enemy, engine::NavMeshAgent* agent,
                                   engine::Animator* animator) {
  if (agent) agent->Resume();
  SetBool(animator, "isPlayer", false);
  // A hero who leaves mid-swing would otherwise leave the volume on until EndSwing. Unlike
  // EndSwing, this does not touch isBlood.
  SetAttackVolume(enemy, false);
}

bool EnemyCommon::TriggerEntered(LivingEntity& enemy, engine::Collider& other, engine::NavMeshAgent* agent,
                                 engine::Animator* animator, const engine::GameObject* player) {
  if (other.gameObject().CompareTag("Player")) {
    StartTouchingHero(agent, animator);
    return true;
  }
  if (IsFreshProjectile(other) && IsHittable(enemy.gameObject())) {
    // Without a hero the enemy's own position stands in, which makes the recoil direction zero: it
    // takes the damage but is not pushed.
    const glm::vec3 hero = player ? player->transform().position() : enemy.transform().position();
    TakeHit(enemy, animator, hero, enemy.Damage(), other.gameObject());
  }
  return false;
}

void EnemyCommon::TriggerLeft(const engine::GameObject& enemy, const engine::Collider& other,
                              engine::NavMeshAgent* agent, engine::Animator* animator) {
  if (other.gameObject().CompareTag("Player")) StopTouchingHero(enemy, agent, animator);
}

bool EnemyCommon::IsHittable(const engine::GameObject& enemy) {
  auto* body = enemy.GetComponent<engine::BoxCollider>();
  // An enemy without a box collider counts as hittable.
  return !body || body->enabled();
}

bool EnemyCommon::IsFreshProjectile(const engine::Collider& other) {
  // A used projectile is only marked for destruction, so this test keeps it from hitting a second
  // enemy before it is removed.
  return other.gameObject().CompareTag("Arms") && !other.gameObject().isDestroyPending();
}

void EnemyCommon::TakeHit(LivingEntity& enemy, engine::Animator* animator, const glm::vec3& heroPosition,
                          float damage, engine::GameObject& projectile) {
  AudioManager::Sound(ChapterSounds::Hit(levels::ActiveLevelNumber()));
  SetBool(animator, "isHit", true);
  engine::Transform& body = enemy.transform();
  const glm::vec3 toHero = heroPosition - body.position();
  // Normalizing a zero vector would give NaN and spoil the position, so coinciding points yield no
  // direction.
  const glm::vec3 towardHero = glm::length(toHero) > 0 ? glm::normalize(toHero) : glm::vec3(0);
  engine::Ref<engine::Animator> recoiling = animator;
  // With the enemy at x = 10 and the hero at x = 0, the direction is -1 and the target is 10 - 5 *
  // -1 = 15, away from the hero. The direction keeps its height component. The animator is held by
  // reference as it may be gone before the recoil ends.
  engine::tween::Move(body, body.position() - kRecoilDistance * towardHero, kRecoilSeconds).OnComplete([recoiling] {
    if (recoiling) recoiling->SetBool("isHit", false);
  });
  enemy.Attack(damage);
  engine::GameObject::Destroy(&projectile);
}

void EnemyCommon::Fall(engine::GameObject& enemy, engine::NavMeshAgent* agent, const std::string& deathEffect) {
  ForgetTarget(enemy);
  if (PlayerControl* hero = PlayerControl::playerControl.get(); hero && hero->ani) hero->ani->SetBool("isHit", false);
  if (auto* body = enemy.GetComponent<engine::BoxCollider>()) body->SetEnabled(false);
  // Collider and agent go off now because the object remains until the delayed Destroy; the
  // enemies' steering checks enabled() and so leaves the body alone.
  if (agent) agent->SetEnabled(false);
  if (!deathEffect.empty())
    if (auto effect = engine::LoadPrefab(deathEffect)) engine::GameObject::Instantiate(effect->root(), &enemy);
  enemy.transform().SetLocalEulerAngles({-90, 0, 0});
  engine::GameObject::Destroy(&enemy, kRemoveAfterDeath);
}

}  // namespace game
