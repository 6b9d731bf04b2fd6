#pragma once
// A loaded rewarded video of the second kit, handed over by RewardVideoAdListener. Set its
// listeners, then show it once.
#include <memory>

#include "sdk/second/RewardAdInteractionListener.h"
#include "sdk/second/ListenedVideoAd.h"

namespace sdk::second {

class RewardVideoAd : public ListenedVideoAd<RewardAdInteractionListener> {
 public:
  RewardVideoAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, std::optional<sim::AppOffer> app);

  // Any thread. The listener hears the shown video's events.
  void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) {
    SetListener(std::move(listener));
  }
  // Covers the game with the video (see VideoAd::ShowVideo).
  void ShowRewardVideoAd() { ShowVideo(); }

 private:
  void OnWatchedToEnd() override;
  void OnClosed(bool watchedToEnd) override;
};

}  // namespace sdk::second
