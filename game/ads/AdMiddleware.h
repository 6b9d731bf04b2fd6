#pragma once
// The one place screens ask for advertisements. Each scene that can ask holds one; the newest is
// `_adMiddleware`. Every request goes to the adapter of the network that the network selection
// chose (the second network's PangolinController for Pangle, the first's GoogleAdManager
// otherwise), read anew at each call. A request that arrives before the selection has activated
// that adapter is ignored (a verbose developer line says so). Screens carry on at once, whatever
// the answer.
//
// PayReward is the reward payout: the adapters call it, once per rewarded video watched to its
// end, with the kind they stored when the video was asked for. What each kind grants belongs to
// the screen that asks for it, which registers it in RewardHandlers.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/RewardKind.h"

namespace game {

class AdMiddleware : public engine::Component {
 public:
  static inline engine::Ref<AdMiddleware> _adMiddleware;

  // The name of the level-map button that asked to open its level by video (its build index in
  // decimal); the payout of kind `level` reads it.
  std::string levelName;

  void Reflect(engine::Reflector& r) override;
  void Awake() override { _adMiddleware = this; }

  void ShowRewardAd(AdType adType);
  void ShowInterstitialAd();
  bool AdIsLoaded() const;

  // Grants what a watched rewarded video of this kind pays (see RewardHandlers).
  static void PayReward(AdType kind);

  // Requests through the scene's facade, or nothing when the scene has none.
  static void RewardAd(AdType adType);
  static void InterstitialAd();
};

}  // namespace game
