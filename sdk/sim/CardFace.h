#pragma once
// What a full-screen card should look like this frame.
#include <string>

#include "sdk/sim/AdFormat.h"
#include "sdk/sim/CardState.h"
#include "sdk/sim/ScreenRect.h"

namespace sdk::sim {

struct CardFace {
  AdFormat format = AdFormat::Interstitial;
  CardState state = CardState::Showing;
  ScreenRect area;             // the whole screen
  std::string countdownText;   // empty: no countdown to draw
  bool closeButtonVisible = false;
  ScreenRect closeButton;
  bool rewardEarned = false;   // a rewarded video that was watched to its end
  bool playbackFailed = false;
};

}  // namespace sdk::sim
