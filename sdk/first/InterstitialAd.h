#pragma once
// A full-screen advertisement of the first kit, shown between screens; it pays nothing.
#include <memory>
#include <string>

#include "sdk/first/FullScreenAd.h"

namespace sdk::first {

class InterstitialAd : public FullScreenAd {
 public:
  // Main thread, while the engine runs: a fresh, unloaded interstitial of the running kit.
  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

  InterstitialAd(std::shared_ptr<sim::KitCore> core, std::string adUnitId);
};

}  // namespace sdk::first
