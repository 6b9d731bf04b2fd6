/*
 * Shows a loaded video once as an overlay card and routes the card's events to the subclass hooks.
 * ShowVideo moves to the main thread, where the card is built from the settings of that moment;
 * subclasses answer through Deliver.
 */
#include "sdk/second/VideoAd.h"

#include "engine/platform/Log.h"
#include "sdk/sim/AdOverlay.h"

namespace sdk::second {

VideoAd::VideoAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, sim::AdFormat format,
                 std::optional<sim::AppOffer> app)
    : core_(std::move(core)), slot_(std::move(slot)), format_(format) {
  if (app) download_ = std::make_shared<AppDownload>(core_, std::move(*app));
}

void VideoAd::SetDownloadListener(std::shared_ptr<AppDownloadListener> listener) {
  if (download_) download_->SetListener(std::move(listener));
}

void VideoAd::ShowVideo() {
  core_->OnMainThread([self = shared_from_this()] { self->ShowOnMainThread(); });
}

void VideoAd::ShowOnMainThread() {
  // Checked before shown_ is set, so a call without an overlay does not use up the single showing.
  sim::AdOverlay* overlay = core_->overlay();
  if (!overlay) return;
  // exchange tests and sets in one step: the first call gets false and goes on, later ones get
  // true and stop.
  if (shown_.exchange(true)) {
    engine::log::Warn("{}: slot {} shown again; a video shows once", core_->name(), slot_.codeId());
    return;
  }
  const sim::KitSettings& s = core_->settings();
  sim::AdCardOptions options{format_, s.adSeconds, s.closeButtonAfterSeconds, s.autoClose, s.playbackFails};
  // The events hold the ad strongly, so it lives on while the card has them, even if the game lets
  // go of it.
  std::shared_ptr<VideoAd> self = shared_from_this();
  sim::AdCardEvents events;
  events.shown = [self] { self->OnShown(); };
  events.videoError = [self] { self->OnVideoError(); };
  events.countdownFinished = [self] { self->OnWatchedToEnd(); };
  events.tapped = [self] {
    self->OnBarClick();
    if (self->download_) self->download_->Tap();
  };
  events.closed = [self](bool watchedToEnd) { self->OnClosed(watchedToEnd); };
  overlay->ShowCard(options, std::move(events));
}

void VideoAd::Deliver(std::function<void()> fn) { core_->Deliver(core_->settings().deliveryThread, std::move(fn)); }

}  // namespace sdk::second
