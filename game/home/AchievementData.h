#pragma once
// The achievement panel's data, as far as the home screen reaches it: the skin-reward panel that
// the claim of the all-stars achievement opens and the home screen's `Get` closes. The
// achievements themselves are not built yet; until they are, this holds only that panel, and the
// home scenes place no achievement data, so `achievementData` stays empty and `Get` leaves it be.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class AchievementData : public engine::Component {
 public:
  static inline engine::Ref<AchievementData> achievementData;

  engine::Ref<engine::GameObject> getPanel;

  void Reflect(engine::Reflector& r) override { r.Field("getPanel", getPanel); }
  void Awake() override { achievementData = this; }

  // Refreshes the rows from the saved counters; the hotspot calls it each time the list opens.
  void UpdateData() {}
};

}  // namespace game
