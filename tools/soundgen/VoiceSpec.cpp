/*
 * Works out a voice's pitch and filter cutoff at time t, both through one clamped glide that holds
 * its end value once its span is over.
 */
#include "VoiceSpec.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
double Glide(double from, double to, double fraction, bool exponential) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  // Equal times give equal ratios: from 200 to 800 Hz, halfway is 400, where the linear glide has
  // 500.
  if (exponential) return from * std::pow(to / from, fraction);
  return from + (to - from) * fraction;
}
}  // namespace

double PitchSpec::FrequencyAt(double t, double voiceLength) const {
  if (!steps.empty()) {
    auto index = static_cast<std::size_t>(std::max(0.0, t / stepTime));
    // After the last step its frequency is held; the list does not repeat.
    return steps[std::min(index, steps.size() - 1)];
  }
  double span = time > 0.0 ? time : voiceLength;
  return Glide(from, to, span > 0.0 ? t / span : 1.0, exponential);
}

double FilterSpec::CutoffAt(double t, double voiceLength) const {
  if (cutoffTo <= 0.0) return cutoff;
  double span = time > 0.0 ? time : voiceLength;
  return Glide(cutoff, cutoffTo, span > 0.0 ? t / span : 1.0, true);
}

}  // namespace soundgen
