
/*
 * Runs the boss as a two-state machine whose state picks the agent's destination each frame, while
 * contacts, hits and the fall are handed to EnemyCommon. Start records the post and looks up the
 * agent, animator and hero; Update works from these and searches for the hero again if it was
 * absent. Die does the boss's own counting before the shared fall.
 */
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/AudioManager.h"
#include "game/core/LevelNumbers.h"
#include "game/level/CameraShake.h"
#include "game/level/ChapterSounds.h"
#include "game/level/CurrentQuest.h"
#include "game/level/Enemy.h"
#include "game/level/EnemyCommon.h"
#include "game/level/UIControl.h"

namespace game {

void Enemy::Reflect(engine::Reflector& r) {
  LivingEntity::Reflect(r);
  r.Field("enemyState", enemyState);
  r.Field("navMeshAgent", navMeshAgent);
  r.Field("ani", ani);
  r.Field("enemyDie", enemyDie);
  r.Field("player", player);
  r.Field("water", water);
  r.Field("enemy", enemy);
  r.Field("juli", juli);
  r.Operation("EnemyAttack", [this] { EnemyAttack(); });
  r.Operation("EnemyAttackClose", [this] { EnemyAttackClose(); });
}

void Enemy::Start() {
  LivingEntity::Start();
  navMeshAgent = gameObject().GetComponent<engine::NavMeshAgent>();
  ani = gameObject().GetComponentInChildren<engine::Animator>(true);
  player = engine::GameObject::FindWithTag("Player");
  // The post is wherever the boss stands when Start runs, so it has to be in place by then.
  enemy = transform().position();
}

// The radius itself counts as near: with 20, a hero at exactly 20 rouses an idle boss, and a
// walking one gives up only beyond 20.
EnemyState Enemy::NextState(EnemyState state, float distanceToHero, int chaseRadius) {
  if (state == EnemyState::idle && distanceToHero <= static_cast<float>(chaseRadius)) return EnemyState::walk;
  if (state == EnemyState::walk && distanceToHero > static_cast<float>(chaseRadius)) return EnemyState::idle;
  return state;
}

// The destination follows the state the frame began with; a change of state shows next frame.
void Enemy::Update() {
  LivingEntity::Update();
  EnemyCommon::FindHeroOnceShown(player);
  // While the hero is missing or hidden the state stays frozen, so a chase carries on from walk
  // afterwards.
  if (!player || EnemyCommon::HoldWhileHeroHidden(gameObject(), navMeshAgent.get(), player.get())) return;
  const glm::vec3 hero = player->transform().position();
  const EnemyState was = enemyState;
  enemyState = NextState(was, glm::distance(hero, transform().position()), juli);
  // Fall disables the agent but the object lives on for a moment, hence the enabled test.
  if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->SetDestination(was == EnemyState::idle ? enemy : hero);
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
  EnemyCommon::TriggerEntered(*this, other, navMeshAgent.get(), ani.get(), player.get());
}

void Enemy::OnTriggerExit(engine::Collider& other) {
  EnemyCommon::TriggerLeft(gameObject(), other, navMeshAgent.get(), ani.get());
}

void Enemy::EnemyAttack() { EnemyCommon::SetAttackVolume(gameObject(), true); }

void Enemy::EnemyAttackClose() { EnemyCommon::EndSwing(gameObject()); }

void Enemy::Die() {
  AudioManager::Sound(ChapterSounds::Death(levels::ActiveLevelNumber()));
  if (UIControl* level = UIControl::_uiControl.get()) {
    level->enemyBoss += 1;
    if (CurrentQuest* quest = CurrentQuest::_currentQuest.get()) {
      quest->EnemyBoss();
      CurrentQuest::SetProgress(quest->enemyBossText, level->enemyBoss, CurrentQuest::kBossTarget);
    }
  }
  // The collider stays on and merely stops being solid; a boss without `water` opens nothing.
  if (water)
    if (auto* gate = water->GetComponent<engine::BoxCollider>()) gate->isTrigger = true;
  EnemyCommon::Fall(gameObject(), navMeshAgent.get(), enemyDie);
  CameraShake::Shake();
}

}  // namespace game
