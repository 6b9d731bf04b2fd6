#pragma once
// One level from its table entry: plan, placements, scene.
#include <nlohmann/json.hpp>

#include "LevelTable.h"

namespace levelgen {

class LevelGenerator {
 public:
  static nlohmann::ordered_json Generate(const LevelSpec& level, const Theme& theme);
};

}  // namespace levelgen
