#pragma once
// The first ad network's adapter: rewarded videos, interstitials and a banner through the first
// kit. Its object is switched on by the network selection when this network is chosen; it then
// survives every scene change and the facade reaches it through `_googleAdManager`.
//
// Music: a rewarded video remembers the music's position in `t` and stops it when it opens, and
// on closing puts it back at `t` and plays. An interstitial shown at once also freezes the game
// (time scale 0); one shown when its load completes only pauses the music. Closing an
// interstitial restores the time scale to 1 and the music to `t`.
//
// The kit reports on its own thread; every report is handed to the main loop through the kit's
// MainLoopExecutor before it touches anything. A rewarded video pays on the kit's reward report
// only, and exactly once per video, however often (or late) the kit reports.
//
// A rewarded video that fails to load is asked for again after a wait that starts at a few
// seconds and doubles with each failure in a row, up to a cap; a successful load starts the
// count afresh. Without this one failed load would leave every video button dead for the run.
// A shown ad whose close the kit never reports counts as closed (never as paid) once
// AdCloseDeadline passes.
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/RewardKind.h"
#include "sdk/first/BannerView.h"
#include "sdk/first/InitializationStatus.h"
#include "sdk/first/InterstitialAd.h"
#include "sdk/first/RewardedAd.h"

namespace engine {
class Transform;
}

namespace game {

class GoogleAdManager : public engine::Component {
 public:
  static inline engine::Ref<GoogleAdManager> _googleAdManager;

  // Settings keys of the three ad units.
  static constexpr const char* kRewardedUnitSetting = "admob.rewardedAdUnitId";
  static constexpr const char* kInterstitialUnitSetting = "admob.interstitialAdUnitId";
  static constexpr const char* kBannerUnitSetting = "admob.bannerAdUnitId";
  // Waits before asking again for a rewarded video that failed to load, in real seconds.
  static constexpr float kFirstRetrySeconds = 4;
  static constexpr float kMaxRetrySeconds = 64;
  // The child of a button that shows while no rewarded video is ready.
  static constexpr const char* kWaitingMarker = "FailWait";

  std::shared_ptr<sdk::first::InterstitialAd> interstitialAd;
  std::shared_ptr<sdk::first::BannerView> bannerView;
  float t = 0;  // music position remembered before an advertisement, seconds
  std::shared_ptr<sdk::first::RewardedAd> rewardedAd;
  AdType adType = AdType::shopSkin;
  // Scene data: initialise the kit at start, which then requests the bottom banner.
  bool showBanner = false;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  // Shows the loaded rewarded video, or marks the tapped button as waiting (DataManager.Fail).
  void ShowRewardedAd();
  void ShowRewardAd(AdType value);
  bool AdIsLoaded() const;
  // For binding: the button accepts taps and hides its "FailWait" child while a rewarded video
  // is ready, and refuses taps and shows it otherwise.
  void RewardIsLoaded(engine::Transform& button);
  void ShowInterstitialAd();

  void RequestAndLoadRewardedAd();
  void RequestAndLoadInterstitialAd();
  void RequestBannerAd();

  void HandleRewardedAdOpening();
  void HandleShowResult();
  void HandleRewardedAdClosed();
  void InterstitialAdOpening();
  void DestroyInterstitialAd();

  // The wait before the next attempt after a failure that followed a wait of `last` (0: none).
  static float NextRetryDelay(float last);
  // The wait the last failed rewarded load chose; 0 after a successful one.
  float rewardedRetryDelay() const { return retrySeconds; }

 private:
  // The kit's report that it is ready (on its thread): the banner is requested on the main loop.
  static void HandleInitCompleteAction(engine::Ref<GoogleAdManager> self, const sdk::first::InitializationStatus& status);
  void StopMusicAndFreeze();
  void RetryRewardedLoad(const std::shared_ptr<sdk::first::RewardedAd>& failed);

  float retrySeconds = 0;
  // The once-only closes of the current rewarded video and interstitial, shared by the kit's
  // close report and the deadline of a shown ad (AdCloseDeadline).
  std::function<bool()> closeRewarded_;
  std::function<bool()> closeInterstitial_;
};

}  // namespace game
