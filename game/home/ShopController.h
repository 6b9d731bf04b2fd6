#pragma once
// The skin shop's controller, as far as the home screen and the shop's videos reach it: the skin
// last tapped, the unlock button group whose price face follows the fertilizer total, the refresh
// of the skin list, and what a watched `shopSkin` video pays. The shop's own behaviour (skin
// buttons, preview model, unlocking) is not built yet; until it is, the home scenes place no shop
// controller, so `_shopController` stays empty and those calls do nothing.
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardHandlers.h"

namespace game {

class ShopController : public engine::Component {
 public:
  static constexpr int kVideosPerSkin = 3;

  static inline engine::Ref<ShopController> _shopController;

  engine::Ref<engine::GameObject> unlockBtn;
  int selectingSkinNum = 0;
  // Videos watched towards skins 5, 7 and 11; not saved, so a new home scene starts them again.
  int adNum1 = 0;
  int adNum2 = 0;
  int adNum3 = 0;

  void Reflect(engine::Reflector& r) override {
    r.Field("unlockBtn", unlockBtn);
    r.Field("selectingSkinNum", selectingSkinNum);
    r.Field("adNum1", adNum1);
    r.Field("adNum2", adNum2);
    r.Field("adNum3", adNum3);
  }
  void Awake() override {
    _shopController = this;
    RewardHandlers::Register(AdType::shopSkin, *this, [this] { VideoWatched(); });
  }

  void UpdateShopUI() {}
  void UnlockSkin() {}

  // One more video towards the selected skin, when it is one that videos unlock: the third
  // unlocks it, the first two show the count on the unlock button.
  void VideoWatched() {
    int* counter = VideoCounter();
    if (!counter) return;
    ++*counter;
    if (*counter == kVideosPerSkin) UnlockSkin();
    else WriteVideoCount(*counter);
  }

 private:
  int* VideoCounter() {
    switch (selectingSkinNum) {
      case 5: return &adNum1;
      case 7: return &adNum2;
      case 11: return &adNum3;
      default: return nullptr;
    }
  }

  // The count is the text of child 2 of the video button, child 1 of the unlock button group.
  void WriteVideoCount(int count) {
    engine::GameObject* videoButton = unlockBtn && unlockBtn->childCount() > 1 ? unlockBtn->child(1) : nullptr;
    engine::GameObject* label = videoButton && videoButton->childCount() > 2 ? videoButton->child(2) : nullptr;
    engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text) {
      engine::log::Warn("ad reward: the shop's unlock button has no progress text (child 2 of child 1)");
      return;
    }
    text->text = "(" + std::to_string(count) + "/" + std::to_string(kVideosPerSkin) + ")";
  }
};

}  // namespace game
