#include "sdk/second/FullScreenVideoAd.h"

namespace sdk::second {

FullScreenVideoAd::FullScreenVideoAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, std::optional<sim::AppOffer> app)
    : VideoAd(std::move(core), std::move(slot), sim::AdFormat::Interstitial, std::move(app)) {}

void FullScreenVideoAd::SetFullScreenVideoAdInteractionListener(
    std::shared_ptr<FullScreenAdInteractionListener> listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

std::shared_ptr<FullScreenAdInteractionListener> FullScreenVideoAd::Listener() {
  std::lock_guard lock(mutex_);
  return listener_;
}

void FullScreenVideoAd::OnShown() {
  if (auto l = Listener()) Deliver([l] { l->OnAdShow(); });
}

void FullScreenVideoAd::OnBarClick() {
  if (auto l = Listener()) Deliver([l] { l->OnAdVideoBarClick(); });
}

void FullScreenVideoAd::OnVideoError() {
  if (auto l = Listener()) Deliver([l] { l->OnVideoError(); });
}

void FullScreenVideoAd::OnWatchedToEnd() {
  if (auto l = Listener()) Deliver([l] { l->OnVideoComplete(); });
}

void FullScreenVideoAd::OnClosed(bool watchedToEnd) {
  auto l = Listener();
  if (!l) return;
  if (!watchedToEnd) Deliver([l] { l->OnSkippedVideo(); });
  for (int i = 0; i < core()->settings().closeDeliveries; ++i) Deliver([l] { l->OnAdClose(); });
}

}  // namespace sdk::second
