#pragma once
// A feedback delay: each repeat comes `delay` seconds after the last, `feedback` times as loud;
// `mix` is the level of the repeats against the dry sound.
#include <vector>

namespace soundgen {

struct EchoSpec {
  double delay = 0.0;  // seconds; 0 is no echo
  double feedback = 0.0;
  double mix = 0.0;

  bool IsOn() const { return delay > 0.0 && mix > 0.0; }
  // Seconds until the repeats have died away (below a thousandth of the first).
  double TailSeconds() const;
};

void ApplyEcho(const EchoSpec& echo, int sampleRate, std::vector<float>& samples);

}  // namespace soundgen
