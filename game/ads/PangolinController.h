#pragma once
// The second ad network's adapter: keeps at most one loaded rewarded video and one loaded
// full-screen video ready through the second kit, shows them when the facade asks, pays when a
// rewarded video has played to its end, and reloads after every close. It can also load and
// show an express banner at the bottom of the screen, which the player removes through its
// dislike dialog. Its object is switched on by the network selection when this network is
// chosen; it then survives every scene change and the facade reaches it through
// `_pangolinController`.
//
// Music: a rewarded request stops the music (also when nothing is loaded); closing the video
// starts it again from its beginning. Full-screen videos leave music and time scale alone.
//
// The kit reports to the nested listener classes below, on its own thread; every report is
// handed to the main loop (the kit's MainLoopExecutor) before it touches anything, and does
// nothing once the adapter is gone. A rewarded video pays on its "played to the end" report
// only, exactly once per video, however often (or late) the kit reports. A shown video whose
// close the kit never reports counts as closed (never as paid) once AdCloseDeadline passes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/RewardKind.h"
#include "sdk/second/AdNative.h"
#include "sdk/second/AndroidObject.h"
#include "sdk/second/AppDownloadListener.h"
#include "sdk/second/ExpressAd.h"
#include "sdk/second/ExpressAdDislikeCallback.h"
#include "sdk/second/ExpressAdInteractionListener.h"
#include "sdk/second/ExpressAdListener.h"
#include "sdk/second/FullScreenAdInteractionListener.h"
#include "sdk/second/FullScreenVideoAd.h"
#include "sdk/second/FullScreenVideoAdListener.h"
#include "sdk/second/RewardAdInteractionListener.h"
#include "sdk/second/RewardVideoAd.h"
#include "sdk/second/RewardVideoAdListener.h"

namespace engine {
class Transform;
}

namespace game {

class PangolinController : public engine::Component {
 public:
  class RewardVideoAdListener;
  class RewardAdInteractionListener;
  class FullScreenVideoAdListener;
  class FullScreenAdInteractionListener;
  class ExpressAdListener;
  class ExpressAdInteractionListener;
  class ExpressAdDislikeCallback;
  class AppDownloadListener;

  static inline engine::Ref<PangolinController> _pangolinController;

  // Settings keys of the three slots' code identifiers.
  static constexpr const char* kRewardedSlotSetting = "pangle.rewardedVideoSlotCode";
  static constexpr const char* kFullScreenSlotSetting = "pangle.fullScreenVideoSlotCode";
  static constexpr const char* kBannerSlotSetting = "pangle.bannerSlotCode";
  static constexpr int kBannerSlideIntervalMs = 30000;
  static constexpr int kBannerListenerType = 1;
  // What the download listener writes to the developer log.
  static constexpr const char* kDownloadActiveText = "下载中，点击下载区域暂停";
  static constexpr const char* kDownloadPausedText = "下载暂停，点击下载区域继续";
  static constexpr const char* kDownloadFailedText = "下载失败，点击下载区域重新下载";
  static constexpr const char* kDownloadFinishedText = "下载完成，点击下载区域重新下载";
  static constexpr const char* kInstalledText = "安装完成，点击下载区域打开";

  std::shared_ptr<sdk::second::RewardVideoAd> rewardAd;
  std::shared_ptr<sdk::second::AdNative> adNative;
  std::optional<sdk::second::AndroidObject> activity;
  std::shared_ptr<sdk::second::FullScreenVideoAd> fullScreenVideoAd;
  std::shared_ptr<sdk::second::ExpressAd> mExpressBannerAd;
  AdType adType = AdType::shopSkin;
  // Scene data: load the express banner at start.
  bool showBanner = false;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  bool isRewardedADLoaded() const { return rewardAd != nullptr; }
  // The loader, made on first use; every use asks the kit for its permissions if it lacks them.
  sdk::second::AdNative& AdNative();

  void ShowRewardedAd(AdType value);
  void ShowFullScreenVideoAd();
  void ShowRewardAd();
  bool InterstitialIsLoaded() const { return fullScreenVideoAd != nullptr; }
  // For binding: the button accepts taps and hides its child 0 while a rewarded video is held,
  // and refuses taps and shows it otherwise.
  void RewardIsLoaded(engine::Transform& button);

  void LoadRewardVideoAd();
  void LoadFullScreenVideoAd();
  void LoadExpressBannerAd();
  void ShowExpressBannerAd();
  const sdk::second::AndroidObject& GetActivity();

  void DisposeReward();
  void DisposeVideo();
  void DisposeBanner();

 private:
  void HandleRewardedAdClosed();
  void HandleInterstitialAdClosed();
  void HandleLoaded() {}
  void HandleShowResult() {}
  void HandleFailedToLoad() {}
  void TakeRewardVideo(std::shared_ptr<sdk::second::RewardVideoAd> ad);
  void TakeFullScreenVideo(std::shared_ptr<sdk::second::FullScreenVideoAd> ad);
  void TakeBanner(const std::vector<std::shared_ptr<sdk::second::ExpressAd>>& ads, int listenerType);
  // The once-only closes of the held rewarded and full-screen videos, shared by the kit's close
  // report and the deadline of a shown video (AdCloseDeadline).
  std::function<bool()> closeRewarded_;
  std::function<bool()> closeFullScreen_;
  void ArmDeadline(const std::function<bool()>& close);
};

// Each listener holds `pangolin`, the adapter it reports to, and hands every report to the main
// loop. Reports the game has no use for are left empty.

class PangolinController::RewardVideoAdListener final : public sdk::second::RewardVideoAdListener {
 public:
  explicit RewardVideoAdListener(engine::Ref<PangolinController> adapter) : pangolin(std::move(adapter)) {}
  engine::Ref<PangolinController> pangolin;

  void OnError(int code, const std::string& message) override;
  void OnRewardVideoAdLoad(std::shared_ptr<sdk::second::RewardVideoAd> ad) override;
  void OnExpressRewardVideoAdLoad(std::shared_ptr<sdk::second::RewardVideoAd>) override {}
  void OnRewardVideoCached() override {}
};

// One per shown video: it remembers whether that video has paid and closed.
class PangolinController::RewardAdInteractionListener final : public sdk::second::RewardAdInteractionListener {
 public:
  explicit RewardAdInteractionListener(engine::Ref<PangolinController> adapter);
  engine::Ref<PangolinController> pangolin;

  void OnAdShow() override {}
  void OnAdVideoBarClick() override {}
  void OnAdClose() override;
  void OnVideoComplete() override;
  void OnVideoError() override {}
  void OnRewardVerify(bool, int, const std::string&) override {}
  // This video's close on the main loop; false when it had closed already.
  bool CloseOnce();

 private:
  struct Reports {
    bool paid = false;
    bool closed = false;
  };
  static bool Close(PangolinController& adapter, Reports& reports);
  std::shared_ptr<Reports> reports_;  // main thread only
};

class PangolinController::FullScreenVideoAdListener final : public sdk::second::FullScreenVideoAdListener {
 public:
  explicit FullScreenVideoAdListener(engine::Ref<PangolinController> adapter) : pangolin(std::move(adapter)) {}
  engine::Ref<PangolinController> pangolin;

  void OnError(int, const std::string&) override {}
  void OnFullScreenVideoAdLoad(std::shared_ptr<sdk::second::FullScreenVideoAd> ad) override;
  void OnExpressFullScreenVideoAdLoad(std::shared_ptr<sdk::second::FullScreenVideoAd>) override {}
  void OnFullScreenVideoCached() override {}
};

class PangolinController::FullScreenAdInteractionListener final : public sdk::second::FullScreenAdInteractionListener {
 public:
  explicit FullScreenAdInteractionListener(engine::Ref<PangolinController> adapter);
  engine::Ref<PangolinController> pangolin;

  void OnAdShow() override {}
  void OnAdVideoBarClick() override {}
  void OnAdClose() override;
  void OnVideoComplete() override {}
  void OnVideoError() override {}
  void OnSkippedVideo() override {}
  // This video's close on the main loop; false when it had closed already.
  bool CloseOnce();

 private:
  static bool Close(PangolinController& adapter, bool& closed);
  std::shared_ptr<bool> closed_;  // main thread only
};

class PangolinController::ExpressAdListener final : public sdk::second::ExpressAdListener {
 public:
  ExpressAdListener(engine::Ref<PangolinController> adapter, int listenerType)
      : pangolin(std::move(adapter)), type(listenerType) {}
  engine::Ref<PangolinController> pangolin;
  int type;

  void OnError(int, const std::string&) override {}
  void OnExpressAdLoad(std::vector<std::shared_ptr<sdk::second::ExpressAd>> ads) override;
};

class PangolinController::ExpressAdInteractionListener final : public sdk::second::ExpressAdInteractionListener {
 public:
  ExpressAdInteractionListener(engine::Ref<PangolinController> adapter, int listenerType)
      : pangolin(std::move(adapter)), type(listenerType) {}
  engine::Ref<PangolinController> pangolin;
  int type;

  void OnAdClicked() override {}
  void OnAdShow() override {}
  void OnRenderFail(int, const std::string&) override {}
  void OnRenderSuccess(float, float) override {}
  void OnAdClose() override {}
};

class PangolinController::ExpressAdDislikeCallback final : public sdk::second::ExpressAdDislikeCallback {
 public:
  ExpressAdDislikeCallback(engine::Ref<PangolinController> adapter, int listenerType)
      : pangolin(std::move(adapter)), type(listenerType) {}
  engine::Ref<PangolinController> pangolin;
  int type;

  void OnSelected(int index, const std::string& reason) override;
  void OnCancel() override {}
  void OnRefuse() override {}
};

class PangolinController::AppDownloadListener final : public sdk::second::AppDownloadListener {
 public:
  explicit AppDownloadListener(engine::Ref<PangolinController> adapter) : pangolin(std::move(adapter)) {}
  engine::Ref<PangolinController> pangolin;

  void OnIdle() override {}
  void OnDownloadActive(std::int64_t, std::int64_t, const std::string&, const std::string&) override;
  void OnDownloadPaused(std::int64_t, std::int64_t, const std::string&, const std::string&) override;
  void OnDownloadFailed(std::int64_t, std::int64_t, const std::string&, const std::string&) override;
  void OnDownloadFinished(std::int64_t, const std::string&, const std::string&) override;
  void OnInstalled(const std::string&, const std::string&) override;
};

}  // namespace game
