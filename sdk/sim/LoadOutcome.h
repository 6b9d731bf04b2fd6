#pragma once
// How a load ends, decided when it is asked for and reported once its latency has passed.
#include "sdk/sim/KitSettings.h"

namespace sdk::sim {

struct LoadOutcome {
  bool filled = false;
  LoadError error;  // when not filled: the configured failure or the kit's no-fill error
};

}  // namespace sdk::sim
