/*
 * Produces samples by shaping the current phase and only then advancing it, so a tone starts at
 * phase 0. Noise takes its own path, where the phase acts as a clock that decides when a new
 * random value is drawn.
 */
#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// The PolyBLEP residual: subtracting it around each jump of a naive square or saw removes most of
// the energy that would fold back below the Nyquist frequency.
double PolyBlep(double phase, double increment) {
  if (phase < increment) {
    double t = phase / increment;
    return t + t - t * t - 1.0;
  }
  // Here t runs from -1 to 0 as the phase nears the wrap; above it runs from 0 to 1 just after.
  if (phase > 1.0 - increment) {
    double t = (phase - 1.0) / increment;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform wave, double duty, int sampleRate, std::uint32_t noiseSeed)
    : wave_(wave), duty_(duty), sampleRate_(sampleRate), noise_(noiseSeed) {}

float Oscillator::Next(double frequency) {
  double increment = std::clamp(frequency / sampleRate_, 0.0, 0.5);
  // An increment of 1.0 wraps the phase on each call, which gives white noise.
  if (wave_ == Waveform::Noise) return NextNoise(frequency > 0.0 ? frequency / sampleRate_ : 1.0);
  float sample = Shape(std::max(increment, 1e-9));
  phase_ += increment;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return sample;
}

float Oscillator::Shape(double increment) const {
  switch (wave_) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase_));
    case Waveform::Triangle:
      return static_cast<float>(phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_);
    case Waveform::Saw:
      return static_cast<float>(2.0 * phase_ - 1.0 - PolyBlep(phase_, increment));
    case Waveform::Square: {
      double value = phase_ < duty_ ? 1.0 : -1.0;
      // The phase measured from the falling edge and wrapped into 0..1: with duty 0.25, phase 0.2
      // gives 0.95, just before the fall.
      double falling = phase_ - duty_ + (phase_ < duty_ ? 1.0 : 0.0);
      return static_cast<float>(value + PolyBlep(phase_, increment) - PolyBlep(falling, increment));
    }
    case Waveform::Noise:
      break;
  }
  return 0.0f;
}

float Oscillator::NextNoise(double increment) {
  phase_ += std::min(increment, 1.0);
  if (phase_ >= 1.0) {
    phase_ -= 1.0;
    held_ = noise_.Next();
  }
  return held_;
}

}  // namespace soundgen
