#pragma once
// One oscillator with a running phase, so its pitch can change from sample to sample without
// clicks. Square and saw are band-limited (PolyBLEP) so high notes do not alias into harsh
// whistles at 22 kHz.
#include "NoiseSource.h"
#include "Waveform.h"

namespace soundgen {

class Oscillator {
 public:
  Oscillator(Waveform wave, double duty, int sampleRate, std::uint32_t noiseSeed);

  // The next sample at this frequency (Hz), in [-1, 1]. For noise, frequency <= 0 means white
  // noise and otherwise the rate at which new noise values are drawn.
  float Next(double frequency);

 private:
  float Shape(double increment) const;
  float NextNoise(double increment);

  Waveform wave_;
  double duty_;
  double sampleRate_;
  double phase_ = 0.0;  // 0..1
  NoiseSource noise_;
  float held_ = 0.0f;
};

}  // namespace soundgen
