#pragma once
// The last steps before encoding: remove any DC offset, bring the level to the recipe's target
// and make sure the sound neither starts nor stops with a jump.
#include <vector>

#include "Recipe.h"

namespace soundgen {

// Blocks DC (a one-pole high-pass far below hearing) in place.
void RemoveDc(int sampleRate, std::vector<float>& samples);

// Scales to the level asked for. Silence stays silence.
void ApplyLevel(const LevelSpec& level, std::vector<float>& samples);

// Drops the near-silent end of a one-shot sound and fades its last milliseconds to zero.
void TrimTail(int sampleRate, std::vector<float>& samples);

}  // namespace soundgen
