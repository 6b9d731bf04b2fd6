#pragma once
// The one place screens ask for advertisements. Screens reach it through `_adMiddleware` and carry
// on at once, whatever the answer; with no facade in the scene a request simply does nothing.
//
// Until the network adapters exist this facade holds only the calls the screens make: it shows
// nothing and pays nothing.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdType.h"

namespace game {

class AdMiddleware : public engine::Component {
 public:
  static inline engine::Ref<AdMiddleware> _adMiddleware;

  std::string levelName;

  void Reflect(engine::Reflector& r) override { r.Field("levelName", levelName); }
  void Awake() override { _adMiddleware = this; }

  void ShowRewardAd(AdType adType) { (void)adType; }
  void ShowInterstitialAd() {}
  bool AdIsLoaded() const { return false; }

  // Requests through the scene's facade, or nothing when the scene has none.
  static void RewardAd(AdType adType) {
    if (AdMiddleware* ads = _adMiddleware.get()) ads->ShowRewardAd(adType);
  }
  static void InterstitialAd() {
    if (AdMiddleware* ads = _adMiddleware.get()) ads->ShowInterstitialAd();
  }
};

}  // namespace game
