#pragma once
// A simulated banner at the bottom of the screen. Sizes are in dp; no width means the full
// width of the screen, and no height the smart-banner height chosen by the screen's height.
#include <optional>

namespace sdk::sim {

struct AdBannerOptions {
  std::optional<float> widthDp;
  std::optional<float> heightDp;
  bool hasDislikeButton = false;
  // The dislike dialog refuses to open (reported through the events instead).
  bool dislikeRefused = false;
  // The banner shows its next creative after this many milliseconds; 0 keeps the first one.
  int slideIntervalMs = 0;
};

}  // namespace sdk::sim
