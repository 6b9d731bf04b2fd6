/*
 * Keeps an exponential running average of the input as the low-pass; the high-pass is the input
 * minus that average.
 */
#include "OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

float OnePoleFilter::Process(float input, double cutoff) {
  if (cutoff != cutoff_) {
    cutoff_ = cutoff;
    double nyquist = sampleRate_ / 2.0;
    // The clamp keeps the coefficient between 0 and 1.
    coefficient_ = 1.0 - std::exp(-2.0 * std::numbers::pi * std::clamp(cutoff, 1.0, nyquist) / sampleRate_);
  }
  low_ += coefficient_ * (input - low_);
  return static_cast<float>(isHighPass_ ? input - low_ : low_);
}

}  // namespace soundgen
