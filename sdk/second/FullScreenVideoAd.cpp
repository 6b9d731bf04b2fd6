/*
 * Reports the end and the close of a full-screen video; a viewer who leaves early is reported as
 * skipping first.
 */
#include "sdk/second/FullScreenVideoAd.h"

namespace sdk::second {

FullScreenVideoAd::FullScreenVideoAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, std::optional<sim::AppOffer> app)
    : ListenedVideoAd(std::move(core), std::move(slot), sim::AdFormat::Interstitial, std::move(app)) {}

void FullScreenVideoAd::OnWatchedToEnd() {
  if (auto l = CurrentListener()) Deliver([l] { l->OnVideoComplete(); });
}

void FullScreenVideoAd::OnClosed(bool watchedToEnd) {
  auto l = CurrentListener();
  if (!l) return;
  // Handed over before the close calls, because listeners expect OnAdClose last.
  if (!watchedToEnd) Deliver([l] { l->OnSkippedVideo(); });
  DeliverClose(l);
}

}  // namespace sdk::second
