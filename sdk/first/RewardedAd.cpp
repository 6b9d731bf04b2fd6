/*
 * Adds a reward to the shared full-screen ad: the base class calls OnWatchedToEnd when the
 * countdown ends.
 */
#include "sdk/first/RewardedAd.h"

#include "sdk/first/Kit.h"

namespace sdk::first {

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
  return std::make_shared<RewardedAd>(Kit::Current().core(), std::move(adUnitId));
}

RewardedAd::RewardedAd(std::shared_ptr<sim::KitCore> core, std::string adUnitId)
    : FullScreenAd(std::move(core), std::move(adUnitId), sim::AdFormat::RewardedVideo) {}

void RewardedAd::OnWatchedToEnd(sim::DeliveryThread where) {
  const sim::KitSettings& s = core()->settings();
  Reward reward{s.rewardName, static_cast<double>(s.rewardAmount)};
  auto self = std::static_pointer_cast<RewardedAd>(shared_from_this());
  // With rewardDeliveries at 2 one viewing raises the event twice, at 0 not at all. Each delivery
  // checks for destruction itself.
  for (int i = 0; i < s.rewardDeliveries; ++i) {
    core()->Deliver(where, [self, reward] {
      if (!self->isDestroyed()) self->OnUserEarnedReward.Raise(reward);
    });
  }
}

}  // namespace sdk::first
