#pragma once
// A banner of the first kit. The kit places it itself: once loaded it shows at its position until
// it is destroyed. It raises no events.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/first/AdPosition.h"
#include "sdk/first/AdRequest.h"
#include "sdk/first/AdSize.h"
#include "sdk/sim/KitCore.h"

namespace sdk::first {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  // Main thread, while the engine runs: an unloaded banner of the running kit.
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);

  BannerView(std::shared_ptr<sim::KitCore> core, std::string adUnitId, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  const std::string& adUnitId() const { return adUnitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

  // Main thread. Loads in the background; a filled load puts the banner on screen at the start
  // of a later frame. A banner loads once (further calls are ignored with a developer warning);
  // after a failed load it may load again.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return state_ == State::Loaded; }
  // Takes the banner off the screen; a pending load shows nothing.
  void Destroy();
  bool isDestroyed() const { return state_ == State::Destroyed; }

 private:
  enum class State { Unloaded, Loading, Loaded, Destroyed };

  void Place();

  std::shared_ptr<sim::KitCore> core_;
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  std::atomic<State> state_{State::Unloaded};
  std::uint64_t banner_ = 0;  // main thread: the overlay's banner while on screen
};

}  // namespace sdk::first
