#pragma once
// The simplest low- or high-pass: 6 dB per octave, with a cutoff that may change every sample.

namespace soundgen {

class OnePoleFilter {
 public:
  OnePoleFilter(bool isHighPass, int sampleRate) : isHighPass_(isHighPass), sampleRate_(sampleRate) {}

  float Process(float input, double cutoff);

 private:
  bool isHighPass_;
  double sampleRate_;
  double low_ = 0.0;
  double cutoff_ = -1.0;  // the cutoff coefficient_ belongs to; a fixed cutoff computes it once
  double coefficient_ = 0.0;
};

}  // namespace soundgen
