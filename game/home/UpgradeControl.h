#pragma once
// The upgrade panel's controller, as far as the home screen reaches it: `Compare` recolours its
// price texts when a currency video has paid. The upgrades themselves are not built yet; until
// they are, this holds only that call, and the home scenes place no upgrade controller, so
// `upgradeControl` stays empty and the call does nothing.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class UpgradeControl : public engine::Component {
 public:
  static inline engine::Ref<UpgradeControl> upgradeControl;

  void Awake() override { upgradeControl = this; }

  void Compare() {}
};

}  // namespace game
