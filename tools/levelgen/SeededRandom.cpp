/*
 * Advances one 32-bit state per draw, so the order of calls decides the results.
 */
#include "SeededRandom.h"

namespace levelgen {

std::uint32_t SeededRandom::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

int SeededRandom::Below(int count) { return static_cast<int>(Next() % static_cast<std::uint32_t>(count)); }

float SeededRandom::Between(float low, float high) {
  // 24 bits convert to float exactly, so the fraction stays below one.
  return low + (high - low) * static_cast<float>(Next() & 0xffffff) / static_cast<float>(0x1000000);
}

}  // namespace levelgen
