#pragma once
// Where a level's enemies, pickups and props stand. Enemies are spread along the way from start
// to goal (thicker toward the goal), hearts prefer the cells off that way so that finding them
// is a detour, fertilizer and shields lie on the way, props stand in cell corners where they
// never close a passage.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "LevelPlan.h"
#include "LevelTable.h"
#include "SeededRandom.h"

namespace levelgen {

struct Placement {
  enum class Kind { Enemy, Heart, Fertilizer, Shield, Prop, Decor };
  Kind kind;
  std::string what;  // enemy prefab, or prop model index as text for props
  glm::vec3 position{0.0f};
  float turn = 0;    // degrees about Y
};

class PlacementPlanner {
 public:
  PlacementPlanner(const LevelPlan& plan, const LevelSpec& level, const Theme& theme, SeededRandom& random);

  std::vector<Placement> Plan();
  // The centre of a cell in the world; the start cell is at the origin.
  glm::vec3 CellCenter(Cell cell) const;

 private:
  // The route's cells below the boss arena, without bridges.
  std::vector<Cell> WayCells() const;
  glm::vec3 Jittered(Cell cell);
  Cell AlongWay(float fraction) const;
  bool InGateSection(Cell cell) const;
  void PlaceEnemies(std::vector<Placement>& out);
  void PlaceHearts(std::vector<Placement>& out);
  void PlaceOnWay(Placement::Kind kind, int count, float from, float to, std::vector<Placement>& out);
  void PlaceProps(std::vector<Placement>& out);
  bool PropFits(glm::vec3 spot, const SolidModel& prop, const std::vector<Placement>& out) const;

  const LevelPlan& plan_;
  const LevelSpec& level_;
  const Theme& theme_;
  SeededRandom& random_;
  std::vector<Cell> way_;
};

}  // namespace levelgen
