#pragma once
// Hears what happens to a shown rewarded video, on the kit's delivery thread: OnAdShow when it
// opens; OnAdVideoBarClick for a tap on it; OnVideoComplete and then OnRewardVerify when it has
// played to its end (the video still on screen); OnVideoError when playback breaks; OnAdClose
// when the viewer closes it, always last.
#include <string>

namespace sdk::second {

class RewardAdInteractionListener {
 public:
  virtual ~RewardAdInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) = 0;
};

}  // namespace sdk::second
