/*
 * Places one express banner on the overlay and turns what the overlay reports into listener and
 * dislike calls on the delivery thread. Place keeps the overlay's id in banner_, and a non-zero id
 * marks the ad as on screen for the other methods. Remove resets it to 0, after which the ad can
 * be placed again.
 */
#include "sdk/second/ExpressAd.h"

#include "engine/platform/Log.h"
#include "sdk/sim/AdOverlay.h"

namespace sdk::second {

ExpressAd::ExpressAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, std::optional<sim::AppOffer> app)
    : core_(std::move(core)), slot_(std::move(slot)) {
  if (app) download_ = std::make_shared<AppDownload>(core_, std::move(*app));
}

void ExpressAd::SetSlideIntervalTime(int milliseconds) {
  // Zero and negative values both mean no rotation. The value is stored at once, so an interval
  // set before the banner exists is picked up by Place.
  slideIntervalMs_ = milliseconds > 0 ? milliseconds : 0;
  // The captured shared pointer keeps the ad alive until the main thread runs this.
  core_->OnMainThread([self = shared_from_this()] {
    sim::AdOverlay* overlay = self->core_->overlay();
    if (overlay && self->banner_) overlay->SetBannerSlideInterval(self->banner_, self->slideIntervalMs_);
  });
}

void ExpressAd::SetDownloadListener(std::shared_ptr<AppDownloadListener> listener) {
  if (download_) download_->SetListener(std::move(listener));
}

AndroidObject ExpressAd::GetAndroidObject() { return AndroidObject{kAndroidClassName, weak_from_this()}; }

void ExpressAd::Place(std::shared_ptr<ExpressAdInteractionListener> listener,
                      std::shared_ptr<ExpressAdDislikeCallback> dislike) {
  sim::AdOverlay* overlay = core_->overlay();
  if (!overlay) return;
  if (banner_) {
    engine::log::Warn("{}: banner {} is on screen already", core_->name(), slot_.codeId());
    return;
  }
  const sim::KitSettings& settings = core_->settings();
  // Read once per placing, so this banner's events keep their thread if the settings change later;
  // Remove reads the setting afresh.
  sim::DeliveryThread where = settings.deliveryThread;
  sim::AdBannerOptions options;
  if (const auto& size = slot_.expressViewSize()) {
    options.widthDp = size->width;
    options.heightDp = size->height;
  }
  options.hasDislikeButton = true;
  options.dislikeRefused = settings.dislikeRefused;
  options.slideIntervalMs = slideIntervalMs_;

  std::shared_ptr<sim::KitCore> core = core_;
  // Captures the core and not the ad, so the overlay's events do not keep the ad alive.
  auto deliver = [core, where](std::function<void()> fn) { core->Deliver(where, std::move(fn)); };
  sim::AdBannerEvents events;
  events.shown = [deliver, listener](float width, float height) {
    if (!listener) return;
    deliver([listener, width, height] { listener->OnRenderSuccess(width, height); });
    deliver([listener] { listener->OnAdShow(); });
  };
  events.tapped = [deliver, listener, download = download_] {
    if (listener) deliver([listener] { listener->OnAdClicked(); });
    if (download) download->Tap();
  };
  if (dislike) {
    events.dislikeSelected = [deliver, dislike](int index, const std::string& reason) {
      deliver([dislike, index, reason] { dislike->OnSelected(index, reason); });
    };
    events.dislikeCancelled = [deliver, dislike] { deliver([dislike] { dislike->OnCancel(); }); };
    events.dislikeRefused = [deliver, dislike] { deliver([dislike] { dislike->OnRefuse(); }); };
  }
  listener_ = listener;
  banner_ = overlay->ShowBanner(options, std::move(events));
}

void ExpressAd::Remove() {
  sim::AdOverlay* overlay = core_->overlay();
  if (!overlay || !banner_) return;
  overlay->RemoveBanner(banner_);
  banner_ = 0;
  // Moving the listener out leaves listener_ null, so each placing reports at most one close.
  if (auto listener = std::move(listener_))
    core_->Deliver(core_->settings().deliveryThread, [listener] { listener->OnAdClose(); });
}

}  // namespace sdk::second
