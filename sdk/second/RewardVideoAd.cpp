#include "sdk/second/RewardVideoAd.h"

namespace sdk::second {

RewardVideoAd::RewardVideoAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, std::optional<sim::AppOffer> app)
    : VideoAd(std::move(core), std::move(slot), sim::AdFormat::RewardedVideo, std::move(app)) {}

void RewardVideoAd::SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

std::shared_ptr<RewardAdInteractionListener> RewardVideoAd::Listener() {
  std::lock_guard lock(mutex_);
  return listener_;
}

void RewardVideoAd::OnShown() {
  if (auto l = Listener()) Deliver([l] { l->OnAdShow(); });
}

void RewardVideoAd::OnBarClick() {
  if (auto l = Listener()) Deliver([l] { l->OnAdVideoBarClick(); });
}

void RewardVideoAd::OnVideoError() {
  if (auto l = Listener()) Deliver([l] { l->OnVideoError(); });
}

void RewardVideoAd::OnWatchedToEnd() {
  auto l = Listener();
  if (!l) return;
  const sim::KitSettings& s = core()->settings();
  for (int i = 0; i < s.rewardDeliveries; ++i) Deliver([l] { l->OnVideoComplete(); });
  Deliver([l, amount = s.rewardAmount, name = s.rewardName] { l->OnRewardVerify(true, amount, name); });
}

void RewardVideoAd::OnClosed(bool) {
  auto l = Listener();
  if (!l) return;
  for (int i = 0; i < core()->settings().closeDeliveries; ++i) Deliver([l] { l->OnAdClose(); });
}

}  // namespace sdk::second
