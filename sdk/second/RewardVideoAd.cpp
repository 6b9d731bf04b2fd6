/*
 * Reports completion and reward when the video has played to its end, and the close separately.
 */
#include "sdk/second/RewardVideoAd.h"

namespace sdk::second {

RewardVideoAd::RewardVideoAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, std::optional<sim::AppOffer> app)
    : ListenedVideoAd(std::move(core), std::move(slot), sim::AdFormat::RewardedVideo, std::move(app)) {}

void RewardVideoAd::OnWatchedToEnd() {
  auto l = CurrentListener();
  if (!l) return;
  const sim::KitSettings& s = core()->settings();
  // Only the completion is repeated: with rewardDeliveries at 2, OnVideoComplete is delivered
  // twice and OnRewardVerify once.
  for (int i = 0; i < s.rewardDeliveries; ++i) Deliver([l] { l->OnVideoComplete(); });
  Deliver([l, amount = s.rewardAmount, name = s.rewardName] { l->OnRewardVerify(true, amount, name); });
}

void RewardVideoAd::OnClosed(bool) {
  if (auto l = CurrentListener()) DeliverClose(l);
}

}  // namespace sdk::second
