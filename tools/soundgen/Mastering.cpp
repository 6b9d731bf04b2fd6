/*
 * Finishes a rendered sound in place with three separate passes: removing constant offset, scaling
 * to a target level, and cutting the quiet end. The trim threshold is absolute, so scaling the
 * samples first changes how much is cut.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
constexpr double kDcCutoff = 15.0;  // Hz
// Below this a one-shot's tail is inaudible under any game sound (about -66 dB of full scale).
constexpr float kSilence = 0.0005f;
constexpr double kEndFade = 0.004;  // seconds
}  // namespace

void RemoveDc(int sampleRate, std::vector<float>& samples) {
  double coefficient = std::exp(-2.0 * std::numbers::pi * kDcCutoff / sampleRate);
  double previousInput = 0.0;
  double previousOutput = 0.0;
  for (float& sample : samples) {
    double output = sample - previousInput + coefficient * previousOutput;
    previousInput = sample;
    previousOutput = output;
    sample = static_cast<float>(output);
  }
}

void ApplyLevel(const LevelSpec& level, std::vector<float>& samples) {
  double peak = 0.0;
  double sumOfSquares = 0.0;
  for (float sample : samples) {
    peak = std::max(peak, static_cast<double>(std::abs(sample)));
    sumOfSquares += static_cast<double>(sample) * sample;
  }
  // Empty or silent input leaves here, before the divisions by peak and rms.
  if (peak <= 0.0) return;
  double gain = level.peak / peak;
  if (level.rms > 0.0) {
    double rms = std::sqrt(sumOfSquares / static_cast<double>(samples.size()));
    // The smaller gain wins, so neither target is exceeded: peak 0.5 aiming at 0.9 allows 1.8, rms
    // 0.1 aiming at 0.15 allows 1.5, and 1.5 is used.
    gain = std::min(gain, level.rms / rms);
  }
  for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

void TrimTail(int sampleRate, std::vector<float>& samples) {
  auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > kSilence; });
  // Keeps everything up to the last sample above the threshold; if none is, the vector becomes
  // empty.
  samples.resize(static_cast<std::size_t>(samples.rend() - last));
  auto fade = std::min(samples.size(), static_cast<std::size_t>(kEndFade * sampleRate));
  // Runs backwards from the end, so the final sample is multiplied by 0.
  for (std::size_t i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

}  // namespace soundgen
