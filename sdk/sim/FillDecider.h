#pragma once
// Decides whether a load is filled. Ratio fill draws from a Mersenne Twister seeded by the
// settings, so a seed gives the same sequence of filled and unfilled loads on every machine.
#include <cstdint>
#include <random>

#include "sdk/sim/KitSettings.h"

namespace sdk::sim {

class FillDecider {
 public:
  // Starts the sequence again for these settings.
  void Reset(const KitSettings& settings);
  // Main thread, once per load in the order of the load calls.
  bool NextLoadFills();

 private:
  Fill fill_ = Fill::Always;
  double ratio_ = 1;
  std::mt19937 random_;
};

}  // namespace sdk::sim
