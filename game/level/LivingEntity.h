#pragma once
// The health of everything in a level that can be hurt: the hero and the enemies. It keeps a
// health bar gliding after the health, applies damage and dies once, and handles the heart
// pickup. `damage` (health an enemy loses per projectile hit) comes from the saved attack power;
// `eDamage` (health the hero loses per enemy swing) is the hero's scene value.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Slider;
}

namespace game {

class LivingEntity : public engine::Component {
 public:
  static constexpr float kHeartHealing = 15;
  static constexpr float kHealEffectSeconds = 3;

  float maxHealth = 100;
  bool isDie = false;
  bool isWin = false;
  // Prefab of the healing effect shown when a heart heals.
  std::string boold;

  void Reflect(engine::Reflector& r) override;

  // Loses damageAmount health, and dies when that leaves none (once).
  void Attack(float damageAmount);
  // The heart pickup: heals 15 (up to full), or at full health banks the heart for the win.
  void Heart();

  float Health() const { return health; }
  float Damage() const { return damage; }
  float EnemyDamage() const { return eDamage; }

 protected:
  void Start() override;
  void Update() override;
  virtual void Die();

  float health = 0;
  engine::Ref<engine::Slider> value;
  float damage = 0;
  float eDamage = 0;

 private:
  void ShowHealEffect();
};

}  // namespace game
