/*
 * Carries a banner through one atomic state, from Unloaded through Loading to Loaded, with
 * Destroyed as the end. A filled load queues the placing on the main thread, and Destroy queues
 * the removal there too, so a late result cannot revive a destroyed banner.
 */
#include "sdk/first/BannerView.h"

#include "engine/platform/Log.h"
#include "sdk/first/Kit.h"
#include "sdk/sim/AdOverlay.h"

namespace sdk::first {

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
  return std::make_shared<BannerView>(Kit::Current().core(), std::move(adUnitId), size, position);
}

BannerView::BannerView(std::shared_ptr<sim::KitCore> core, std::string adUnitId, AdSize size, AdPosition position)
    : core_(std::move(core)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest&) {
  State expected = State::Unloaded;
  // On failure the exchange stores the actual state in `expected`, which the next test reads.
  if (!state_.compare_exchange_strong(expected, State::Loading)) {
    if (expected != State::Destroyed)
      engine::log::Warn("{}: banner {} asked to load again; a banner loads once", core_->name(), adUnitId_);
    return;
  }
  // A weak reference, so a pending load does not keep the banner alive.
  std::weak_ptr<BannerView> weak = weak_from_this();
  core_->ScheduleLoad([weak](const sim::LoadOutcome& outcome) {
    auto self = weak.lock();
    if (!self) return;
    State loading = State::Loading;
    // An unfilled load goes back to Unloaded, which lets LoadAd be called again.
    if (!self->state_.compare_exchange_strong(loading, outcome.filled ? State::Loaded : State::Unloaded)) return;
    if (outcome.filled) self->core_->OnMainThread([self] { self->Place(); });
  });
}

void BannerView::Place() {
  sim::AdOverlay* overlay = core_->overlay();
  if (!overlay || state_ != State::Loaded || banner_) return;
  // A smart banner spans the screen's width; its height comes from the overlay's layout.
  banner_ = overlay->ShowBanner(sim::AdBannerOptions{}, sim::AdBannerEvents{});
}

void BannerView::Destroy() {
  if (state_.exchange(State::Destroyed) == State::Destroyed) return;
  // The captured owner keeps the banner alive until its removal has run.
  core_->OnMainThread([self = shared_from_this()] {
    sim::AdOverlay* overlay = self->core_->overlay();
    if (overlay && self->banner_) overlay->RemoveBanner(self->banner_);
    self->banner_ = 0;
  });
}

}  // namespace sdk::first
