/*
 * Drives a full-screen ad through one atomic state: Unloaded, Loading, Loaded, Showing, Used, or
 * Destroyed. Loading, showing and closing each claim their transition by compare-exchange, so a
 * callback that arrives after another change drops out. Outcomes come in through FinishLoad and
 * the overlay's callbacks set in ShowOnMainThread; events go out through the core's Deliver, which
 * checks for destruction again when they run.
 */
#include "sdk/first/FullScreenAd.h"

#include "engine/platform/Log.h"
#include "sdk/sim/AdOverlay.h"

namespace sdk::first {

FullScreenAd::FullScreenAd(std::shared_ptr<sim::KitCore> core, std::string adUnitId, sim::AdFormat format)
    : core_(std::move(core)), adUnitId_(std::move(adUnitId)), format_(format) {}

void FullScreenAd::LoadAd(const AdRequest&) {
  State expected = State::Unloaded;
  // On failure the exchange writes the state it found into expected, so a destroyed ad is ignored
  // without the warning.
  if (!state_.compare_exchange_strong(expected, State::Loading)) {
    if (expected != State::Destroyed)
      engine::log::Warn("{}: {} asked to load again; an ad object loads once", core_->name(), adUnitId_);
    return;
  }
  // Weak, so a pending load does not keep an abandoned ad alive. The delivery thread is read now,
  // so a later Configure does not move this load's events.
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  sim::DeliveryThread where = core_->settings().deliveryThread;
  core_->ScheduleLoad([weak, where](const sim::LoadOutcome& outcome) {
    if (auto self = weak.lock()) self->FinishLoad(outcome, where);
  });
}

void FullScreenAd::FinishLoad(const sim::LoadOutcome& outcome, sim::DeliveryThread where) {
  State expected = State::Loading;
  // Fails when Destroy came first, and then nothing is reported. An unfilled load returns to
  // Unloaded, which is what lets LoadAd run again.
  if (!state_.compare_exchange_strong(expected, outcome.filled ? State::Loaded : State::Unloaded)) return;
  if (outcome.filled) {
    DeliverUnlessDestroyed(where, OnAdLoaded);
    return;
  }
  core_->Deliver(where, [self = shared_from_this(), error = outcome.error] {
    if (!self->isDestroyed()) self->OnAdFailedToLoad.Raise(error);
  });
}

void FullScreenAd::DeliverUnlessDestroyed(sim::DeliveryThread where, const Event<>& event) {
  // The event is captured by reference, so it must be a member of this ad: self keeps both alive
  // until the call runs.
  core_->Deliver(where, [self = shared_from_this(), &event] {
    if (!self->isDestroyed()) event.Raise();
  });
}

void FullScreenAd::Show() {
  core_->OnMainThread([self = shared_from_this()] { self->ShowOnMainThread(); });
}

void FullScreenAd::ShowOnMainThread() {
  sim::AdOverlay* overlay = core_->overlay();
  State expected = State::Loaded;
  // Without an overlay the exchange is skipped: the ad stays Loaded, and so does expected, so the
  // warning is still logged.
  if (!overlay || !state_.compare_exchange_strong(expected, State::Showing)) {
    if (expected != State::Destroyed)
      engine::log::Warn("{}: {} shown while not loaded; nothing to show", core_->name(), adUnitId_);
    return;
  }
  const sim::KitSettings& s = core_->settings();
  sim::DeliveryThread where = s.deliveryThread;
  sim::AdCardOptions options{format_, s.adSeconds, s.closeButtonAfterSeconds, s.autoClose, s.playbackFails};
  std::shared_ptr<FullScreenAd> self = shared_from_this();
  sim::AdCardEvents events;
  events.shown = [self, where] { self->DeliverUnlessDestroyed(where, self->OnAdOpening); };
  events.countdownFinished = [self, where] {
    if (!self->isDestroyed()) self->OnWatchedToEnd(where);
  };
  events.closed = [self, where](bool) { self->Closed(where); };
  card_ = overlay->ShowCard(options, std::move(events));
}

void FullScreenAd::Closed(sim::DeliveryThread where) {
  State expected = State::Showing;
  // Lets through one close per showing; a close after Destroy finds another state and raises
  // nothing.
  if (!state_.compare_exchange_strong(expected, State::Used)) return;
  card_ = 0;
  // The setting decides how often one close is heard: 2 raises OnAdClosed twice, 0 not at all.
  int deliveries = core_->settings().closeDeliveries;
  for (int i = 0; i < deliveries; ++i) DeliverUnlessDestroyed(where, OnAdClosed);
}

void FullScreenAd::Destroy() {
  // The exchange returns the previous state; only an ad that was Showing goes on to remove a card.
  if (state_.exchange(State::Destroyed) != State::Showing) return;
  core_->OnMainThread([self = shared_from_this()] {
    sim::AdOverlay* overlay = self->core_->overlay();
    if (overlay && self->card_) overlay->RemoveCard(self->card_);
    self->card_ = 0;
  });
}

}  // namespace sdk::first
