#pragma once
// What a simulated full-screen advertisement shows and for how long (unscaled seconds).
#include "sdk/sim/AdFormat.h"

namespace sdk::sim {

struct AdCardOptions {
  AdFormat format = AdFormat::Interstitial;
  double durationSeconds = 15;
  double closeButtonAfterSeconds = 5;
  bool autoClose = false;
  bool playbackFails = false;
};

}  // namespace sdk::sim
