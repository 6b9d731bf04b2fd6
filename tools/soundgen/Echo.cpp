/*
 * Mixes a feedback delay into the samples in place, using a ring buffer one delay long; the vector
 * is not lengthened, so room for the tail must already be there.
 */
#include "Echo.h"

#include <cmath>

namespace soundgen {

double EchoSpec::TailSeconds() const {
  if (!IsOn()) return 0.0;
  if (feedback <= 0.0) return delay;
  // Feedback 0.5 gives ceil(9.97) = 10, so the tail lasts 11 delays.
  double repeats = std::ceil(std::log(0.001) / std::log(feedback));
  return delay * (repeats + 1.0);
}

void ApplyEcho(const EchoSpec& echo, int sampleRate, std::vector<float>& samples) {
  if (!echo.IsOn()) return;
  auto delaySamples = static_cast<std::size_t>(std::lround(echo.delay * sampleRate));
  if (delaySamples == 0) return;
  std::vector<float> line(delaySamples, 0.0f);
  std::size_t cursor = 0;
  for (float& sample : samples) {
    float delayed = line[cursor];
    line[cursor] = static_cast<float>(sample + echo.feedback * delayed);
    sample = static_cast<float>(sample + echo.mix * delayed);
    cursor = (cursor + 1) % delaySamples;
  }
}

}  // namespace soundgen
