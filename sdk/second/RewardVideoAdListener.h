#pragma once
// Hears how a rewarded-video load ends: exactly one of OnError and the two load calls, then, for a
// loaded video, OnRewardVideoCached once it can play without waiting. Called on the kit's delivery
// thread.
#include <memory>
#include <string>

namespace sdk::second {

class RewardVideoAd;

class RewardVideoAdListener {
 public:
  virtual ~RewardVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void OnExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void OnRewardVideoCached() = 0;
};

}  // namespace sdk::second
