#pragma once
// The achievement panel: loads the four rising targets, fills every row's progress from the
// saved counters, and shows the skin-reward panel that the all-stars achievement pays with.
// Rows are the children of the list's content; each row's object name says which counter and
// target it shows (task1 enemies, task2 cleared levels, task3 attack upgrades, heart health
// upgrades, task5 stars).
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class ScrollRect;
}

namespace game {

class AchievementData : public engine::Component {
 public:
  static constexpr int kAllStars = 108;
  static constexpr float kRevealSeconds = 1;
  static constexpr float kHaloTurnSeconds = 5;

  static inline engine::Ref<AchievementData> achievementData;

  engine::Ref<engine::ScrollRect> scrollRect;
  int atkTank = 0;
  int hpTank = 0;
  int water = 0;
  int enemy = 0;
  // The skin-reward panel, its pulsing claim button and its turning halo.
  engine::Ref<engine::GameObject> getPanel;
  engine::Ref<engine::GameObject> get;
  engine::Ref<engine::GameObject> aperture;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  // Each reads its target, or the first target when none is saved, into its field.
  int GetAtkTank();
  int GetHpTank();
  int GetWater();
  int GetEnemy();

  // Shows every row's progress against its target.
  void UpdateData();
  // Opens the skin-reward panel.
  void Get();

 private:
  void LoadTargets();
};

}  // namespace game
