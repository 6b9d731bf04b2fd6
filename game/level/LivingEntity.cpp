/*
 * Health changes at once in Attack and Heart, while Update lets the slider catch up over the
 * following frames. Start fills both, and subclasses hook in through Die.
 */
#include "game/level/LivingEntity.h"

#include <algorithm>

#include "engine/data/Prefab.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "game/core/AudioManager.h"
#include "game/core/SaveKeys.h"
#include "game/level/CurrentQuest.h"
#include "game/level/EnemyBloodControl.h"
#include "game/level/HitFlash.h"
#include "game/level/UIControl.h"

namespace game {
namespace {

// The bar closes 10 × the frame's share of the gap: a time constant of about 0.1 s.
constexpr float kBarFollowRate = 10;

}  // namespace

void LivingEntity::Reflect(engine::Reflector& r) {
  r.Field("maxHealth", maxHealth);
  r.Field("health", health);
  r.Field("value", value);
  r.Field("damage", damage);
  r.Field("eDamage", eDamage);
  r.Field("isDie", isDie);
  r.Field("isWin", isWin);
  r.Field("boold", boold);
}

void LivingEntity::Start() {
  damage = static_cast<float>(engine::Save().GetInt(keys::kAttack, keys::kDefaultAttack));
  // maxHealth has to be set before this runs; PlayerControl loads it in Awake.
  health = maxHealth;
  if (value) value->SetValue(maxHealth / maxHealth);
}

void LivingEntity::Update() {
  if (!value) return;
  float target = health / maxHealth;
  // A 0.02 s frame gives a step of 0.2, so a bar at 1.0 with half health left moves to 0.9. The
  // cap keeps frames longer than 0.1 s from overshooting.
  float step = std::min(1.0f, kBarFollowRate * engine::Time::deltaTime());
  value->SetValue(value->value + (target - value->value) * step);
}

void LivingEntity::Die() { isDie = true; }

void LivingEntity::Attack(float damageAmount) {
  HitFlash::Flash(gameObject());
  if (value)
    if (auto* bar = value->gameObject().GetComponent<EnemyBloodControl>()) bar->Shake();
  health -= damageAmount;
  // An override of Die must set isDie itself, as PlayerControl's does, or further hits would call
  // it again.
  if (health <= 0 && !isDie) Die();
}

void LivingEntity::Heart() {
  UIControl* level = UIControl::_uiControl.get();
  // Exact comparison works because Start and the capped healing below both assign maxHealth
  // itself.
  if (health == maxHealth) {
    AudioManager::Sound("get");
    if (level) level->hearts += 1;
  } else {
    AudioManager::Sound("rebleeding");
    ShowHealEffect();
    health = std::min(maxHealth, health + kHeartHealing);
  }
  if (!level) return;
  // Counts hearts that healed as well as banked ones, unlike hearts above.
  level->heart += 1;
  if (CurrentQuest* quest = CurrentQuest::_currentQuest.get()) {
    quest->Heart();
    quest->SetProgress(quest->heartText, level->heart, CurrentQuest::kHeartsTarget);
  }
}

void LivingEntity::ShowHealEffect() {
  if (boold.empty()) return;
  if (auto effect = engine::LoadPrefab(boold))
    engine::GameObject::Destroy(engine::GameObject::Instantiate(effect->root(), &gameObject()), kHealEffectSeconds);
}

}  // namespace game
