#pragma once
// A small seeded generator for noise, so that the same recipe always gives the same samples
// whatever the standard library's distributions do.
#include <cstdint>

namespace soundgen {

class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

  // Uniform in [-1, 1).
  float Next() {
    // xorshift32 (Marsaglia): full period over non-zero states, good enough to be heard as noise.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

}  // namespace soundgen
