#pragma once
// A sound effect: voices laid out on a timeline and summed.
#include <vector>

#include "VoiceSpec.h"

namespace soundgen {

struct LayerSpec {
  VoiceSpec voice;
  double start = 0.0;   // seconds from the beginning of the effect
  double length = 0.1;  // how long the voice is held before its release
};

struct EffectRecipe {
  std::vector<LayerSpec> layers;
};

}  // namespace soundgen
