#pragma once
// A parsed recipe: how to write the output and what to synthesize into it.
#include <string>
#include <variant>

#include "Echo.h"
#include "EffectRecipe.h"
#include "SongRecipe.h"

namespace soundgen {

// How loud the finished sound is. With rms set, the sound is brought to that RMS level unless
// that would push its peak above `peak`, so tunes sit at one loudness; otherwise the peak is
// brought to `peak`.
struct LevelSpec {
  double peak = 0.8;
  double rms = 0.0;
};

struct Recipe {
  std::string source;  // file the recipe came from, for messages
  int sampleRate = 22050;
  double quality = 0.2;  // Vorbis VBR quality, -0.1 .. 1
  LevelSpec level;
  EchoSpec echo;
  std::variant<EffectRecipe, SongRecipe> body;
};

}  // namespace soundgen
