#pragma once
// What the first kit's rewarded video and interstitial share: created unloaded for an ad unit,
// loaded in the background, shown once over the whole screen, destroyed by the game. Events are
// raised on the kit's delivery thread; an object that was destroyed raises nothing more.
#include <atomic>
#include <memory>
#include <string>

#include "sdk/first/AdRequest.h"
#include "sdk/first/Event.h"
#include "sdk/first/LoadAdError.h"
#include "sdk/sim/AdFormat.h"
#include "sdk/sim/KitCore.h"

namespace sdk::first {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  Event<> OnAdLoaded;
  Event<LoadAdError> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<> OnAdClosed;

  const std::string& adUnitId() const { return adUnitId_; }

  // Main thread. Starts loading in the background; exactly one of OnAdLoaded and
  // OnAdFailedToLoad follows. An object loads once: a call while it is loading, loaded or used
  // is ignored with a developer warning; after a failed load it may load again.
  void LoadAd(const AdRequest& request);
  // True only when Show will put the advertisement on screen.
  bool IsLoaded() const { return state_ == State::Loaded; }
  // Covers the game with the advertisement: OnAdOpening when it opens, OnAdClosed when the
  // viewer closes it. Does nothing (a developer warning) when it is not loaded. From another
  // thread it shows at the start of the next frame.
  void Show();
  // Releases the object: a pending load reports nothing, a shown advertisement leaves the
  // screen, and no event is raised any more.
  void Destroy();
  bool isDestroyed() const { return state_ == State::Destroyed; }

 protected:
  FullScreenAd(std::shared_ptr<sim::KitCore> core, std::string adUnitId, sim::AdFormat format);
  // The countdown of the shown advertisement reached zero.
  virtual void OnWatchedToEnd(sim::DeliveryThread where) { (void)where; }
  // Raises event on the delivery thread unless the object is destroyed by then.
  void DeliverUnlessDestroyed(sim::DeliveryThread where, const Event<>& event);
  const std::shared_ptr<sim::KitCore>& core() const { return core_; }

 private:
  enum class State { Unloaded, Loading, Loaded, Showing, Used, Destroyed };

  void FinishLoad(const sim::LoadOutcome& outcome, sim::DeliveryThread where);
  void ShowOnMainThread();
  void Closed(sim::DeliveryThread where);

  std::shared_ptr<sim::KitCore> core_;
  std::string adUnitId_;
  sim::AdFormat format_;
  std::atomic<State> state_{State::Unloaded};
  std::uint64_t card_ = 0;  // main thread: the overlay's card while shown
};

}  // namespace sdk::first
