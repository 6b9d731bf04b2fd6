#pragma once
// What a banner should look like this frame.
#include "sdk/sim/ScreenRect.h"

namespace sdk::sim {

struct BannerFace {
  ScreenRect area;
  int creativeIndex = 0;
  int creativeCount = 1;
  bool hasDislikeButton = false;
  ScreenRect dislikeButton;
};

}  // namespace sdk::sim
