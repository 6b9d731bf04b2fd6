#pragma once
// A loaded rewarded video of the second kit, handed over by RewardVideoAdListener. Set its
// listeners, then show it once.
#include <memory>

#include "sdk/second/RewardAdInteractionListener.h"
#include "sdk/second/VideoAd.h"

namespace sdk::second {

class RewardVideoAd : public VideoAd {
 public:
  RewardVideoAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, std::optional<sim::AppOffer> app);

  // Any thread. The listener hears the shown video's events.
  void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener);
  // Covers the game with the video (see VideoAd::ShowVideo).
  void ShowRewardVideoAd() { ShowVideo(); }

 private:
  std::shared_ptr<RewardAdInteractionListener> Listener();
  void OnShown() override;
  void OnBarClick() override;
  void OnVideoError() override;
  void OnWatchedToEnd() override;
  void OnClosed(bool watchedToEnd) override;

  std::mutex mutex_;
  std::shared_ptr<RewardAdInteractionListener> listener_;
};

}  // namespace sdk::second
