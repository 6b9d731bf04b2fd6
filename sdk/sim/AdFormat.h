#pragma once
// What a simulated full-screen advertisement is, for its events and its face.

namespace sdk::sim {

enum class AdFormat {
  RewardedVideo,  // pays at the end of its countdown
  Interstitial,   // a full-screen advertisement or video that pays nothing
};

}  // namespace sdk::sim
