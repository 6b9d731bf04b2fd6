#pragma once
// A rewarded video of the first kit. Besides the shared events it reports, while the video is
// still on screen, that the viewer watched it to its end and earned the reward.
#include <memory>
#include <string>

#include "sdk/first/FullScreenAd.h"
#include "sdk/first/Reward.h"

namespace sdk::first {

class RewardedAd : public FullScreenAd {
 public:
  // Main thread, while the engine runs: a fresh, unloaded rewarded video of the running kit.
  static std::shared_ptr<RewardedAd> Create(std::string adUnitId);

  Event<Reward> OnUserEarnedReward;

  RewardedAd(std::shared_ptr<sim::KitCore> core, std::string adUnitId);

 private:
  void OnWatchedToEnd(sim::DeliveryThread where) override;
};

}  // namespace sdk::first
