#pragma once
// The upgrade panel: two permanent upgrades of the hero, attack bought with fertilizer and
// health bought with hearts. Each purchase adds 5 to its value and makes the next one 50 dearer,
// with no upper limit; a tap without enough currency opens the matching add-currency panel
// instead. The panel mirrors the saved values in four texts; the levels read the saved values.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class UpgradeControl : public engine::Component {
 public:
  static constexpr int kValueStep = 5;
  static constexpr int kPriceStep = 50;
  // The tags of the two upgrade buttons.
  static constexpr std::string_view kHealthTag = "Heart";
  static constexpr std::string_view kAttackTag = "Attack";

  static inline engine::Ref<UpgradeControl> upgradeControl;

  engine::Ref<engine::Text> attackText;
  engine::Ref<engine::Text> bloodText;
  // The panel's own price texts of the health and attack upgrades.
  engine::Ref<engine::Text> heartText;
  engine::Ref<engine::Text> fertilizerText;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  // Bound to both upgrade buttons; the tapped button's tag chooses the upgrade.
  void Upgrade();
  // Colours the two price texts by whether the cached totals can pay them.
  void Compare();

  static int GetAttack();
  static int GetHp();
  // The price of the next health purchase, in hearts.
  static int Heart();
  // The price of the next attack purchase, in fertilizer.
  static int Fertilizer();

  static std::string AttackLabel(int attack, bool chinese);
  static std::string HealthLabel(int health, bool chinese);

 private:
  struct Track;
  static const Track kAttackTrack;
  static const Track kHealthTrack;

  void Buy(const Track& track);
};

}  // namespace game
