/*
 * Drives an ordinary enemy with two loops: the UpdatePath coroutine sends it toward the hero every
 * updateRate seconds, and Update checks each frame for a hidden hero, so it halts without waiting
 * for the next refresh. Contacts and the fall go through EnemyCommon, while Die adds this kind's
 * counting for the level and the quest.
 */
#include "game/level/EnemyControl.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/AudioManager.h"
#include "game/core/LevelNumbers.h"
#include "game/level/ChapterSounds.h"
#include "game/level/CurrentQuest.h"
#include "game/level/EnemyCommon.h"
#include "game/level/PlayerControl.h"
#include "game/level/UIControl.h"

namespace game {

void EnemyControl::Reflect(engine::Reflector& r) {
  LivingEntity::Reflect(r);
  r.Field("navMeshAgent", navMeshAgent);
  r.Field("player", player);
  r.Field("updateRate", updateRate);
  r.Field("enemyDie", enemyDie);
  r.Field("ani", ani);
  r.Operation("EnemyAttack", [this] { EnemyAttack(); });
  r.Operation("EnemyAttackClose", [this] { EnemyAttackClose(); });
}

void EnemyControl::Start() {
  LivingEntity::Start();
  navMeshAgent = gameObject().GetComponent<engine::NavMeshAgent>();
  ani = gameObject().GetComponentInChildren<engine::Animator>(true);
  player = engine::GameObject::FindWithTag("Player");
  // Started last, since each pass steers through the agent looked up above.
  StartCoroutine(UpdatePath());
}

void EnemyControl::Update() {
  LivingEntity::Update();
  EnemyCommon::HoldWhileHeroHidden(gameObject(), navMeshAgent.get(), player.get());
}

engine::Coroutine EnemyControl::UpdatePath() {
  while (true) {
    EnemyCommon::FindHeroOnceShown(player);
    const PlayerControl* hero = PlayerControl::playerControl.get();
    // Leaving here is final: nothing restarts the coroutine, and the last destination set stays
    // with the agent.
    if (hero && (hero->isDie || hero->isWin)) co_return;
    // A hidden hero or disabled agent only skips this pass; the loop keeps waiting and tries
    // again.
    if (navMeshAgent && navMeshAgent->enabled() && EnemyCommon::HeroInPlay(player.get())) {
      const glm::vec3 at = player->transform().position();
      // The height is dropped, so a hero at (3, 2, 7) gives the destination (3, 0, 7).
      navMeshAgent->SetDestination({at.x, 0, at.z});
    }
    co_await engine::WaitForSeconds{updateRate};
  }
}

void EnemyControl::OnTriggerEnter(engine::Collider& other) {
  // The walking enemy turns to face the hero it touches.
  if (EnemyCommon::TriggerEntered(*this, other, navMeshAgent.get(), ani.get(), player.get()) && player)
    transform().LookAt(player->transform().position());
}

void EnemyControl::OnTriggerExit(engine::Collider& other) {
  EnemyCommon::TriggerLeft(gameObject(), other, navMeshAgent.get(), ani.get());
}

void EnemyControl::EnemyAttack() { EnemyCommon::SetAttackVolume(gameObject(), true); }

void EnemyControl::EnemyAttackClose() { EnemyCommon::EndSwing(gameObject()); }

void EnemyControl::Die() {
  AudioManager::Sound(ChapterSounds::Death(levels::ActiveLevelNumber()));
  if (UIControl* level = UIControl::_uiControl.get()) {
    // Raised before the quest text is set, so that text includes this kill. During the boss quest
    // the kill still counts here, but the quest's progress is left alone.
    level->enemyNum += 1;
    CurrentQuest* quest = CurrentQuest::_currentQuest.get();
    if (quest && !quest->isBoss) {
      quest->Enemy();
      CurrentQuest::SetProgress(quest->enemyText, level->enemyNum, CurrentQuest::kEnemiesTarget);
    }
  }
  EnemyCommon::Fall(gameObject(), navMeshAgent.get(), enemyDie);
}

}  // namespace game
