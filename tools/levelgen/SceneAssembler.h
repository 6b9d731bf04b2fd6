#pragma once
// Turns a planned level into the scene file the game loads: the level prefab with the quest
// tasks, the chapter's sun, sky and fog, the ground and its navigation settings, tiles, the
// ground and dressing outside and inside the walls, walls, moat banks and bridges, props,
// enemies, pickups, and the gate, boss and goal.
#include <nlohmann/json.hpp>

#include "DressingPlanner.h"
#include "LevelPlan.h"
#include "LevelTable.h"
#include "PlacementPlanner.h"

namespace levelgen {

class SceneAssembler {
 public:
  SceneAssembler(const LevelPlan& plan, const LevelSpec& level, const Theme& theme, PlacementPlanner& places);

  nlohmann::ordered_json Assemble(const std::vector<Placement>& placements, const std::vector<Dressed>& dressing);

 private:
  using Json = nlohmann::ordered_json;

  Json LevelPrefab() const;
  Json Sun() const;
  Json Sky() const;
  std::string ShadowTint() const;
  Json Ground() const;
  Json Outskirts() const;
  Json Dressing(const std::vector<Dressed>& dressing) const;
  Json Tiles() const;
  Json Walls() const;
  Json WallRun(const std::string& name, glm::vec3 from, glm::vec3 to) const;
  void AddCellWalls(Cell cell, Json& walls) const;
  void AddGateWalls(Json& walls) const;
  bool WallBetween(Cell a, Cell b) const;
  Json Water() const;
  Json BridgeCell(Cell cell, int index) const;
  Json Props(const std::vector<Placement>& placements) const;
  void AddActors(const std::vector<Placement>& placements, Json& objects) const;
  void AddGateBossGoal(Json& objects) const;
  glm::vec3 CellCorner(Cell cell) const;  // the (-x, -z) corner

  const LevelPlan& plan_;
  const LevelSpec& level_;
  const Theme& theme_;
  PlacementPlanner& places_;
};

}  // namespace levelgen
