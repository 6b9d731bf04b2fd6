#pragma once
// The skin shop's controller, as far as the home screen reaches it: the skin last tapped, the
// unlock button group whose price face follows the fertilizer total, and the refresh of the skin
// list. The shop's own behaviour (skin buttons, preview model, unlocking) is not built yet; until
// it is, this holds only what the home screen calls, and the home scenes place no shop
// controller, so `_shopController` stays empty and those calls do nothing.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class ShopController : public engine::Component {
 public:
  static inline engine::Ref<ShopController> _shopController;

  engine::Ref<engine::GameObject> unlockBtn;
  int selectingSkinNum = 0;

  void Reflect(engine::Reflector& r) override {
    r.Field("unlockBtn", unlockBtn);
    r.Field("selectingSkinNum", selectingSkinNum);
  }
  void Awake() override { _shopController = this; }

  void UpdateShopUI() {}
};

}  // namespace game
