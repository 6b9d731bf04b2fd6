#pragma once
// From a parsed recipe to finished mono samples in [-1, 1] at the recipe's sample rate.
#include <vector>

#include "Recipe.h"

namespace soundgen {

std::vector<float> Synthesize(const Recipe& recipe);

}  // namespace soundgen
