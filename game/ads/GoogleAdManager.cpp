/*
 * Drives the first kit's rewarded videos, interstitials and banner, keeping one current object of
 * each. Requesting a video or interstitial creates the object, subscribes its handlers and only
 * then starts the load; the handlers do their work on the main loop through OnMainLoop. The close
 * of a rewarded video requests the next one in advance, whereas an interstitial is requested when
 * asked for and dropped on closing. Each of these ads has its own Reports record and once-only
 * close function, shared by the kit's close report and the deadline.
 */
#include "game/ads/GoogleAdManager.h"

#include <algorithm>

#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Selectable.h"
#include "game/ads/AdCloseDeadline.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/AdMusic.h"
#include "game/ads/JudgeServerConnect.h"
#include "game/core/DataManager.h"
#include "game/core/KeepOneInstance.h"
#include "sdk/first/Kit.h"
#include "sdk/first/MainLoopExecutor.h"

namespace game {
namespace {

using Self = engine::Ref<GoogleAdManager>;

// Runs a handler on the main loop for the adapter, unless the adapter is gone by then. Called on
// the kit's thread, so it only copies the handle there and reads it on the main thread.
template <class Handler>
void OnMainLoop(const Self& self, Handler handler) {
  sdk::first::MainLoopExecutor::Execute([self, handler] {
    if (GoogleAdManager* adapter = self.get()) handler(*adapter);
  });
}

// What happened to one ad object, kept apart per object so a repeated or late report of an old
// video is recognised. Touched on the main thread only.
struct Reports {
  // Two flags, because reward and close are separate reports: a close must not block a payout that
  // arrives after it, nor the reverse.
  bool paid = false;
  bool closed = false;
};

std::string Unit(const char* setting) {
  return engine::Engine::current().Get<engine::Settings>().GetString(setting, "");
}

}  // namespace

void GoogleAdManager::Reflect(engine::Reflector& r) {
  r.Field("t", t);
  r.Field("adType", adType);
  r.Field("showBanner", showBanner);
  r.Operation("ShowRewardedAd", [this] { ShowRewardedAd(); });
  r.Operation("ShowInterstitialAd", [this] { ShowInterstitialAd(); });
  r.Operation("RequestAndLoadRewardedAd", [this] { RequestAndLoadRewardedAd(); });
  r.Operation("RequestAndLoadInterstitialAd", [this] { RequestAndLoadInterstitialAd(); });
  r.Operation("RequestBannerAd", [this] { RequestBannerAd(); });
}

void GoogleAdManager::Awake() { KeepOneInstance(_googleAdManager, *this); }

void GoogleAdManager::Start() {
  // The network test relies on JudgeServerConnect setting its choice before it activates this
  // object. A duplicate instance is turned away too, so that one adapter does the loading.
  if (_googleAdManager.get() != this || JudgeServerConnect::ChosenNetwork() != ADType::Admob) return;
  RequestAndLoadRewardedAd();
  if (showBanner) {
    Self self(this);
    sdk::first::Kit::Current().Initialize(
        [self](const sdk::first::InitializationStatus& status) { HandleInitCompleteAction(self, status); });
  }
}

void GoogleAdManager::HandleInitCompleteAction(Self self, const sdk::first::InitializationStatus&) {
  OnMainLoop(self, [](GoogleAdManager& adapter) { adapter.RequestBannerAd(); });
}

// ---- Rewarded videos ----

void GoogleAdManager::ShowRewardedAd() {
  if (AdIsLoaded()) {
    rewardedAd->Show();
    // Armed with the close of the video just shown; the deadline keeps its own copy, so the next
    // request may replace the member meanwhile.
    AdCloseDeadline::Arm(*this, closeRewarded_);
  } else if (DataManager* data = DataManager::dataManager.get()) data->Fail();  // marks the tapped button
}

void GoogleAdManager::ShowRewardAd(AdType value) {
  adType = value;
  ShowRewardedAd();
}

bool GoogleAdManager::AdIsLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

void GoogleAdManager::RewardIsLoaded(engine::Transform& button) {
  const bool ready = AdIsLoaded();
  if (auto* control = button.gameObject().GetComponent<engine::Selectable>()) control->SetInteractable(ready);
  if (engine::GameObject* marker = button.gameObject().FindChild(kWaitingMarker)) marker->SetActive(!ready);
}

void GoogleAdManager::RequestAndLoadRewardedAd() {
  rewardedAd = sdk::first::RewardedAd::Create(Unit(kRewardedUnitSetting));
  Self self(this);
  // A fresh record per video, held by the handlers through shared ownership. A late report from
  // the previous video therefore meets its own flags and cannot use up the new video's.
  auto reports = std::make_shared<Reports>();
  rewardedAd->OnAdOpening.Subscribe(
      [self] { OnMainLoop(self, [](GoogleAdManager& adapter) { adapter.HandleRewardedAdOpening(); }); });
  rewardedAd->OnUserEarnedReward.Subscribe([self, reports](const sdk::first::Reward&) {
    OnMainLoop(self, [reports](GoogleAdManager& adapter) {
      if (std::exchange(reports->paid, true)) return;
      adapter.HandleShowResult();
    });
  });
  // Returns true only for the first close that finds the adapter alive. If the kit reports the
  // close after 30 s, the deadline's later call gets false and neither reloads nor warns.
  closeRewarded_ = [self, reports] {
    GoogleAdManager* adapter = self.get();
    if (!adapter || std::exchange(reports->closed, true)) return false;
    adapter->HandleRewardedAdClosed();
    return true;
  };
  rewardedAd->OnAdClosed.Subscribe([self, close = closeRewarded_] { OnMainLoop(self, [close](GoogleAdManager&) { close(); }); });
  rewardedAd->OnAdLoaded.Subscribe([self] { OnMainLoop(self, [](GoogleAdManager& adapter) { adapter.retrySeconds = 0; }); });
  // Weak, since the handler is stored in the video's own event: a shared pointer there would make
  // the video keep itself alive.
  std::weak_ptr<sdk::first::RewardedAd> weakAd = rewardedAd;
  rewardedAd->OnAdFailedToLoad.Subscribe([self, weakAd](const sdk::first::LoadAdError&) {
    OnMainLoop(self, [weakAd](GoogleAdManager& adapter) { adapter.RetryRewardedLoad(weakAd.lock()); });
  });
  rewardedAd->LoadAd(sdk::first::AdRequest::Builder().Build());
}

float GoogleAdManager::NextRetryDelay(float last) {
  // Successive failures wait 4, 8, 16, 32, 64 and then 64 s again, as min(2 * 64, 64) stays at the
  // cap.
  return last <= 0 ? kFirstRetrySeconds : std::min(2 * last, kMaxRetrySeconds);
}

void GoogleAdManager::RetryRewardedLoad(const std::shared_ptr<sdk::first::RewardedAd>& failed) {
  // A video that a close has replaced meanwhile is no longer ours to retry.
  if (!failed || failed != rewardedAd) return;
  retrySeconds = NextRetryDelay(retrySeconds);
  // Real time: a paused game (time scale 0) must not hold the next attempt back.
  CallAfterRealtime(retrySeconds, [this, failed] {
    // Tested again after the wait, as the video may have been replaced meanwhile. Capturing
    // `failed` by shared pointer keeps the old object alive, so a new video cannot reuse its
    // address and pass the comparison.
    if (rewardedAd == failed) RequestAndLoadRewardedAd();
  });
}

void GoogleAdManager::HandleRewardedAdOpening() {
  t = AdMusic::Position();
  AdMusic::Stop();
}

void GoogleAdManager::HandleShowResult() { AdMiddleware::PayReward(adType); }

void GoogleAdManager::HandleRewardedAdClosed() {
  AdMusic::SetPosition(t);
  AdMusic::Play();
  RequestAndLoadRewardedAd();
}

// ---- Interstitials ----

void GoogleAdManager::ShowInterstitialAd() {
  RequestAndLoadInterstitialAd();
  if (!interstitialAd->IsLoaded()) return;  // it shows itself once loaded
  StopMusicAndFreeze();
  interstitialAd->Show();
  AdCloseDeadline::Arm(*this, closeInterstitial_);
}

void GoogleAdManager::StopMusicAndFreeze() {
  t = AdMusic::Position();
  AdMusic::Stop();
  engine::Time::SetTimeScale(0);
}

void GoogleAdManager::RequestAndLoadInterstitialAd() {
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd = sdk::first::InterstitialAd::Create(Unit(kInterstitialUnitSetting));
  Self self(this);
  std::weak_ptr<sdk::first::InterstitialAd> weakAd = interstitialAd;
  auto reports = std::make_shared<Reports>();
  closeInterstitial_ = [self, reports] {
    GoogleAdManager* adapter = self.get();
    if (!adapter || std::exchange(reports->closed, true)) return false;
    adapter->DestroyInterstitialAd();
    return true;
  };
  interstitialAd->OnAdLoaded.Subscribe([self, weakAd, close = closeInterstitial_] {
    OnMainLoop(self, [weakAd, close](GoogleAdManager& adapter) {
      // By the time this runs, a newer request may have destroyed or released this interstitial,
      // so the weak pointer and the destroyed flag are both tested before showing.
      if (auto ad = weakAd.lock(); ad && !ad->isDestroyed()) {
        ad->Show();
        AdCloseDeadline::Arm(adapter, close);
      }
    });
  });
  interstitialAd->OnAdOpening.Subscribe(
      [self] { OnMainLoop(self, [](GoogleAdManager& adapter) { adapter.InterstitialAdOpening(); }); });
  interstitialAd->OnAdClosed.Subscribe([self, close = closeInterstitial_] { OnMainLoop(self, [close](GoogleAdManager&) { close(); }); });
  interstitialAd->LoadAd(sdk::first::AdRequest::Builder().Build());
}

void GoogleAdManager::InterstitialAdOpening() { AdMusic::Pause(); }

void GoogleAdManager::DestroyInterstitialAd() {
  engine::Time::SetTimeScale(1);
  AdMusic::SetPosition(t);
  // Unlike the rewarded close, which plays unconditionally, this one restarts the music only if
  // the voice flag allows it.
  if (AdMusic::VoiceOn()) AdMusic::Play();
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd.reset();
}

// ---- Banner ----

void GoogleAdManager::RequestBannerAd() {
  // A repeated request takes the old banner down before creating its successor in the same bottom
  // position.
  if (bannerView) bannerView->Destroy();
  bannerView = sdk::first::BannerView::Create(Unit(kBannerUnitSetting), sdk::first::AdSize::SmartBanner,
                                              sdk::first::AdPosition::Bottom);
  bannerView->LoadAd(sdk::first::AdRequest::Builder().Build());
}

}  // namespace game
