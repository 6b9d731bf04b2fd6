/*
 * Loads, holds, shows and releases a rewarded video, a full-screen video and an express banner.
 * Each load builds a slot and hands it to the kit's loader with a new listener, which passes the
 * result back to TakeRewardVideo, TakeFullScreenVideo or TakeBanner to be stored. A stored video
 * stays held while it plays; its close drops it and requests the next. The stored video pointers
 * serve both as the ready flags and as the guard against a second load, so a close has to clear
 * the pointer before it loads.
 */
#include "game/ads/PangolinController.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/ads/AdCloseDeadline.h"
#include "game/ads/AdMusic.h"
#include "game/ads/JudgeServerConnect.h"
#include "game/core/KeepOneInstance.h"
#include "sdk/second/AdSlot.h"
#include "sdk/second/Kit.h"

namespace game {
namespace {

// Every slot asks for images of this size and a horizontal screen.
constexpr int kImageWidth = 1080;
constexpr int kImageHeight = 1920;
constexpr float kFullScreenExpressWidth = 400;
constexpr float kFullScreenExpressHeight = 80;
constexpr float kBannerHeight = 40;
constexpr int kBannerAdCount = 1;
// Differs from kBannerListenerType (1), the one type that TakeBanner accepts.
constexpr int kPlainListenerType = 0;
constexpr const char* kRewardUserId = "user123";
constexpr const char* kRewardMediaExtra = "media_extra";
// The desktop has no activity of its own; the kit places banners on its single screen.
constexpr const char* kActivityClassName = "GameActivity";

std::string SlotCode(const char* setting) {
  return engine::Engine::current().Get<engine::Settings>().GetString(setting, "");
}

// Returns the unfinished builder so that each load can add its own parts before Build; the code
// identifier is looked up again for every slot.
sdk::second::AdSlot::Builder SlotFor(const char* setting) {
  sdk::second::AdSlot::Builder builder;
  builder.SetCodeId(SlotCode(setting))
      .SetSupportDeepLink(true)
      .SetImageAcceptedSize(kImageWidth, kImageHeight)
      .SetOrientation(sdk::second::AdOrientation::Horizontal);
  return builder;
}

}  // namespace

// The operations capture `this`, so they may be called only while the component lives. Their names
// are plain text: renaming a method does not rename its operation.
void PangolinController::Reflect(engine::Reflector& r) {
  r.Field("adType", adType);
  r.Field("showBanner", showBanner);
  r.Operation("ShowFullScreenVideoAd", [this] { ShowFullScreenVideoAd(); });
  r.Operation("ShowRewardAd", [this] { ShowRewardAd(); });
  r.Operation("LoadRewardVideoAd", [this] { LoadRewardVideoAd(); });
  r.Operation("LoadFullScreenVideoAd", [this] { LoadFullScreenVideoAd(); });
  r.Operation("LoadExpressBannerAd", [this] { LoadExpressBannerAd(); });
  r.Operation("ShowExpressBannerAd", [this] { ShowExpressBannerAd(); });
  r.Operation("DisposeReward", [this] { DisposeReward(); });
  r.Operation("DisposeVideo", [this] { DisposeVideo(); });
  r.Operation("DisposeBanner", [this] { DisposeBanner(); });
}

void PangolinController::Awake() { KeepOneInstance(_pangolinController, *this); }

void PangolinController::Start() {
  // Only the instance that `_pangolinController` refers to loads, and only when Pangle is the
  // chosen network; otherwise nothing is requested here and no loader is made.
  if (_pangolinController.get() != this || JudgeServerConnect::ChosenNetwork() != ADType::Pangle) return;
  LoadRewardVideoAd();
  LoadFullScreenVideoAd();
  if (showBanner) LoadExpressBannerAd();
}

sdk::second::AdNative& PangolinController::AdNative() {
  sdk::second::Kit& kit = sdk::second::Kit::Current();
  if (!adNative) adNative = kit.CreateAdNative();
  // Comes before the loader is handed out, so the request for permissions precedes each load made
  // through it.
  kit.RequestPermissionIfNecessary();
  return *adNative;
}

// ---- Showing ----

void PangolinController::ShowRewardedAd(AdType value) {
  AdMusic::Stop();
  // Has to be set before the video plays: the payout reads adType when the kit reports the video
  // as played to its end. ShowRewardAd called directly keeps the kind set last.
  adType = value;
  ShowRewardAd();
}

void PangolinController::ShowRewardAd() {
  if (!rewardAd) return;
  rewardAd->ShowRewardVideoAd();
  // Armed only after a real show. The video remains in rewardAd until its close, so
  // isRewardedADLoaded stays true while it plays.
  ArmDeadline(closeRewarded_);
}

void PangolinController::ShowFullScreenVideoAd() {
  if (!fullScreenVideoAd) return;
  fullScreenVideoAd->ShowFullScreenVideoAd();
  ArmDeadline(closeFullScreen_);
}

void PangolinController::ArmDeadline(const std::function<bool()>& close) {
  // The ad pointers are public and can be set without the Take methods; such a video may have no
  // close function, and then no deadline is armed.
  if (close) AdCloseDeadline::Arm(*this, close);
}

void PangolinController::RewardIsLoaded(engine::Transform& button) {
  // The button shows the state at the time of this call and does not follow later loads or closes.
  // A missing Selectable or child is skipped.
  const bool ready = isRewardedADLoaded();
  engine::GameObject& object = button.gameObject();
  if (auto* control = object.GetComponent<engine::Selectable>()) control->SetInteractable(ready);
  if (object.childCount() > 0) object.child(0)->SetActive(!ready);
}

// ---- Loading ----

void PangolinController::LoadRewardVideoAd() {
  // A held video blocks the request, so callers that want a new one must reset rewardAd first, as
  // DisposeReward and HandleRewardedAdClosed do.
  if (rewardAd) return;
  sdk::second::AdSlot slot =
      SlotFor(kRewardedSlotSetting).SetUserID(kRewardUserId).SetMediaExtra(kRewardMediaExtra).Build();
  AdNative().LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdListener>(engine::Ref<PangolinController>(this)));
}

void PangolinController::LoadFullScreenVideoAd() {
  if (fullScreenVideoAd) return;
  sdk::second::AdSlot slot =
      SlotFor(kFullScreenSlotSetting).SetExpressViewAcceptedSize(kFullScreenExpressWidth, kFullScreenExpressHeight).Build();
  AdNative().LoadFullScreenVideoAd(slot,
                                   std::make_shared<FullScreenVideoAdListener>(engine::Ref<PangolinController>(this)));
}

void PangolinController::LoadExpressBannerAd() {
  // Read at load time, so the banner is requested at the full width the screen has at that moment.
  const float screenWidth = static_cast<float>(engine::Engine::current().Get<engine::Screen>().width());
  sdk::second::AdSlot slot = SlotFor(kBannerSlotSetting)
                                 .SetExpressViewAcceptedSize(screenWidth, kBannerHeight)
                                 .SetAdCount(kBannerAdCount)
                                 .Build();
  AdNative().LoadExpressBannerAd(
      slot, std::make_shared<ExpressAdListener>(engine::Ref<PangolinController>(this), kBannerListenerType));
}

void PangolinController::TakeRewardVideo(std::shared_ptr<sdk::second::RewardVideoAd> ad) {
  engine::Ref<PangolinController> self(this);
  auto interaction = std::make_shared<RewardAdInteractionListener>(self);
  // The function shares ownership of the listener, so the kit's report and the deadline reach the
  // same closed flag. Each video gets its own listener, and a late close of an earlier video
  // cannot count for this one.
  closeRewarded_ = [interaction] { return interaction->CloseOnce(); };
  ad->SetRewardAdInteractionListener(interaction);
  ad->SetDownloadListener(std::make_shared<AppDownloadListener>(self));
  // Comes after both listeners are set: the move empties `ad`, and a video must not be showable
  // before its reports have a receiver.
  rewardAd = std::move(ad);
  HandleLoaded();
}

void PangolinController::TakeFullScreenVideo(std::shared_ptr<sdk::second::FullScreenVideoAd> ad) {
  engine::Ref<PangolinController> self(this);
  auto interaction = std::make_shared<FullScreenAdInteractionListener>(self);
  closeFullScreen_ = [interaction] { return interaction->CloseOnce(); };
  ad->SetFullScreenVideoAdInteractionListener(interaction);
  ad->SetDownloadListener(std::make_shared<AppDownloadListener>(self));
  fullScreenVideoAd = std::move(ad);
}

void PangolinController::TakeBanner(const std::vector<std::shared_ptr<sdk::second::ExpressAd>>& ads, int listenerType) {
  // Only the first banner of the answer is used. An empty answer, a null first entry or a listener
  // type other than 1 leaves the current banner as it is.
  if (ads.empty() || !ads.front() || listenerType != kBannerListenerType) return;
  mExpressBannerAd = ads.front();
  // A banner appears as soon as it arrives; no separate show request is needed.
  ShowExpressBannerAd();
}

// ---- Banner ----

void PangolinController::ShowExpressBannerAd() {
  if (!mExpressBannerAd) return;
  engine::Ref<PangolinController> self(this);
  mExpressBannerAd->SetSlideIntervalTime(kBannerSlideIntervalMs);
  mExpressBannerAd->SetDownloadListener(std::make_shared<AppDownloadListener>(self));
  sdk::second::Kit::Current().nativeAdManager().ShowExpressBannerAd(
      GetActivity(), mExpressBannerAd->GetAndroidObject(),
      std::make_shared<ExpressAdInteractionListener>(self, kPlainListenerType),
      std::make_shared<ExpressAdDislikeCallback>(self, kPlainListenerType));
}

const sdk::second::AndroidObject& PangolinController::GetActivity() {
  // Made on first use and kept, so the returned reference stays valid as long as the adapter keeps
  // `activity`.
  if (!activity) activity = sdk::second::AndroidObject{kActivityClassName, {}};
  return *activity;
}

// ---- Letting go ----

void PangolinController::DisposeReward() {
  rewardAd.reset();
  // Works only because rewardAd was cleared just before; with a video still held the load would
  // return at once.
  LoadRewardVideoAd();
}

// Unlike DisposeReward this requests no replacement; the next full-screen video needs its own
// LoadFullScreenVideoAd call.
void PangolinController::DisposeVideo() { fullScreenVideoAd.reset(); }

void PangolinController::DisposeBanner() {
  if (!mExpressBannerAd) return;
  // The kit needs the banner's Android object to remove it, so this precedes the reset.
  sdk::second::Kit::Current().nativeAdManager().DestroyExpressAd(mExpressBannerAd->GetAndroidObject());
  mExpressBannerAd.reset();
}

void PangolinController::HandleRewardedAdClosed() {
  rewardAd.reset();
  LoadRewardVideoAd();
}

// Runs once per video through the listener's Close. The reset comes first because
// LoadFullScreenVideoAd does nothing while a video is held.
void PangolinController::HandleInterstitialAdClosed() {
  fullScreenVideoAd.reset();
  LoadFullScreenVideoAd();
}

}  // namespace game
