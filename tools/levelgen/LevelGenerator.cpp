#include "LevelGenerator.h"

#include <stdexcept>

#include "DressingPlanner.h"
#include "LevelPlan.h"
#include "PlacementPlanner.h"
#include "SceneAssembler.h"
#include "SeededRandom.h"

namespace levelgen {

nlohmann::ordered_json LevelGenerator::Generate(const LevelSpec& level, const Theme& theme) {
  SeededRandom random(level.seed);
  LevelPlan plan = LevelPlanner::Plan(level, random);
  if (plan.route.empty()) throw std::runtime_error("level " + std::to_string(level.number) + ": the goal cannot be reached");
  PlacementPlanner places(plan, level, theme, random);
  std::vector<Placement> placements = places.Plan();
  // The dressing draws from a source of its own, so dressing a chapter differently never moves
  // an enemy, a pickup or a prop.
  std::vector<Dressed> dressing = DressingPlanner(plan, theme, places, placements, level.seed).Plan();
  return SceneAssembler(plan, level, theme, places).Assemble(placements, dressing);
}

}  // namespace levelgen
