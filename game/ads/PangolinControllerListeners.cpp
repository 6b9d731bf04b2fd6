// The nested listener classes of PangolinController: what each report of the second kit does.
// Reports arrive on the kit's thread; each one only copies its handles there and acts on the
// main loop.
#include "engine/platform/Log.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/AdMusic.h"
#include "game/ads/PangolinController.h"
#include "sdk/second/MainLoopExecutor.h"

namespace game {
namespace {

// Carries a report from the kit's thread to the main loop and passes the handler the live adapter.
// Handlers must capture what they need by value, since the listener itself may be gone when they
// run.
template <class Handler>
void OnMainLoop(const engine::Ref<PangolinController>& pangolin, Handler handler) {
  sdk::second::MainLoopExecutor::Execute([pangolin, handler] {
    // The reference is resolved here and not on the kit's thread, so an adapter destroyed while
    // the report was waiting is noticed and the report is dropped.
    if (PangolinController* adapter = pangolin.get()) handler(*adapter);
  });
}

}  // namespace

void PangolinController::RewardVideoAdListener::OnError(int, const std::string&) {
  OnMainLoop(pangolin, [](PangolinController& adapter) { adapter.HandleFailedToLoad(); });
}

void PangolinController::RewardVideoAdListener::OnRewardVideoAdLoad(std::shared_ptr<sdk::second::RewardVideoAd> ad) {
  // The capture shares ownership of the video, which keeps it alive until TakeRewardVideo has
  // stored it.
  OnMainLoop(pangolin, [ad](PangolinController& adapter) { adapter.TakeRewardVideo(ad); });
}

PangolinController::RewardAdInteractionListener::RewardAdInteractionListener(engine::Ref<PangolinController> adapter)
    : pangolin(std::move(adapter)), reports_(std::make_shared<Reports>()) {}

void PangolinController::RewardAdInteractionListener::OnVideoComplete() {
  // Captures the shared flags instead of `this`, so a waiting report and the listener's other
  // reports still work on the same state.
  OnMainLoop(pangolin, [reports = reports_](PangolinController& adapter) {
    // The first report finds false, sets true and pays; a second finds true and returns. `paid` is
    // separate from `closed`, so a completion that arrives after the close still pays.
    if (std::exchange(reports->paid, true)) return;
    // The kind is read now, on the main loop, and not when the video was shown.
    AdMiddleware::PayReward(adapter.adType);
    adapter.HandleShowResult();
  });
}

void PangolinController::RewardAdInteractionListener::OnAdClose() {
  OnMainLoop(pangolin, [reports = reports_](PangolinController& adapter) { Close(adapter, *reports); });
}

bool PangolinController::RewardAdInteractionListener::CloseOnce() {
  // Acts at once without passing through the main loop, so it must be called on the main thread.
  // It also returns false when the adapter is gone.
  PangolinController* adapter = pangolin.get();
  return adapter && Close(*adapter, *reports_);
}

bool PangolinController::RewardAdInteractionListener::Close(PangolinController& adapter, Reports& reports) {
  // The flag is set before anything else. If the kit reports the close and the deadline follows,
  // the second call stops here; otherwise it would throw away the next video that the first close
  // had already requested.
  if (std::exchange(reports.closed, true)) return false;
  // The music comes back only when VoiceOn allows it, whether or not the video paid.
  if (AdMusic::VoiceOn()) AdMusic::Play();
  adapter.HandleRewardedAdClosed();
  return true;
}

void PangolinController::FullScreenVideoAdListener::OnFullScreenVideoAdLoad(
    std::shared_ptr<sdk::second::FullScreenVideoAd> ad) {
  OnMainLoop(pangolin, [ad](PangolinController& adapter) { adapter.TakeFullScreenVideo(ad); });
}

PangolinController::FullScreenAdInteractionListener::FullScreenAdInteractionListener(
    engine::Ref<PangolinController> adapter)
    : pangolin(std::move(adapter)), closed_(std::make_shared<bool>(false)) {}

void PangolinController::FullScreenAdInteractionListener::OnAdClose() {
  // Shares the flag with CloseOnce, so the kit's report and the deadline together close the video
  // once.
  OnMainLoop(pangolin, [closed = closed_](PangolinController& adapter) { Close(adapter, *closed); });
}

bool PangolinController::FullScreenAdInteractionListener::CloseOnce() {
  PangolinController* adapter = pangolin.get();
  return adapter && Close(*adapter, *closed_);
}

bool PangolinController::FullScreenAdInteractionListener::Close(PangolinController& adapter, bool& closed) {
  // Same rule as for rewarded videos: only the first close releases the video and requests
  // another. Music is not touched.
  if (std::exchange(closed, true)) return false;
  adapter.HandleInterstitialAdClosed();
  return true;
}

void PangolinController::ExpressAdListener::OnExpressAdLoad(std::vector<std::shared_ptr<sdk::second::ExpressAd>> ads) {
  // The list is moved and the type copied into the handler, because neither may depend on this
  // listener once the kit's call has returned.
  OnMainLoop(pangolin, [ads = std::move(ads), listenerType = type](PangolinController& adapter) {
    adapter.TakeBanner(ads, listenerType);
  });
}

void PangolinController::ExpressAdDislikeCallback::OnSelected(int, const std::string&) {
  // The choice and its reason are ignored: any selection removes the banner, and a repeated one
  // finds none held and does nothing.
  OnMainLoop(pangolin, [](PangolinController& adapter) { adapter.DisposeBanner(); });
}

void PangolinController::AppDownloadListener::OnDownloadActive(std::int64_t, std::int64_t, const std::string&,
                                                               const std::string&) {
  // The adapter is not used, but the line is logged only while it still exists.
  OnMainLoop(pangolin, [](PangolinController&) { engine::log::Info("{}", kDownloadActiveText); });
}

void PangolinController::AppDownloadListener::OnDownloadPaused(std::int64_t, std::int64_t, const std::string&,
                                                               const std::string&) {
  OnMainLoop(pangolin, [](PangolinController&) { engine::log::Info("{}", kDownloadPausedText); });
}

void PangolinController::AppDownloadListener::OnDownloadFailed(std::int64_t, std::int64_t, const std::string&,
                                                               const std::string&) {
  // The one download report logged as an error; the others are information.
  OnMainLoop(pangolin, [](PangolinController&) { engine::log::Error("{}", kDownloadFailedText); });
}

void PangolinController::AppDownloadListener::OnDownloadFinished(std::int64_t, const std::string&,
                                                                 const std::string&) {
  OnMainLoop(pangolin, [](PangolinController&) { engine::log::Info("{}", kDownloadFinishedText); });
}

void PangolinController::AppDownloadListener::OnInstalled(const std::string&, const std::string&) {
  OnMainLoop(pangolin, [](PangolinController&) { engine::log::Info("{}", kInstalledText); });
}

}  // namespace game
