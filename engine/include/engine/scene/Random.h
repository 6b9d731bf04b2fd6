#pragma once
// Uniform random numbers for game rules (an interstitial's chance, a music track). One generator
// for the whole run on the main thread; tests seed it to replay a run or pin the next draws.
#include <cstdint>
#include <vector>

namespace engine {

class Random {
 public:
  // A whole number from minInclusive to maxExclusive − 1, each equally likely. An empty range
  // (max ≤ min) yields minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // Restarts the generator: the same seed gives the same draws.
  static void InitState(std::uint32_t seed);
  // The next draws of Range return these values, in order (clamped into the asked range), before
  // the generator is used again. For tests that need a particular outcome.
  static void QueueForTesting(std::vector<int> values);
};

}  // namespace engine
