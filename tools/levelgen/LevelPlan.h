#pragma once
// A level's floor plan with its goal: the layout's cells, and for a boss level the arena above the
// exit, the gate in the arena's far wall and the goal room behind it.
#include <optional>
#include <vector>

#include "CellGrid.h"
#include "LevelTable.h"
#include "SeededRandom.h"

namespace levelgen {

struct LevelPlan {
  CellGrid grid{1, 1};
  Cell goal{};
  // The goal-room cell whose lower edge holds the gate; empty without a boss.
  std::optional<Cell> gate;
  Cell bossPost{};
  // The shortest way from start to goal, cell by cell.
  std::vector<Cell> route;
};

class LevelPlanner {
 public:
  static constexpr int kArenaRows = 2;

  static LevelPlan Plan(const LevelSpec& level, SeededRandom& random);
  // Cells from a to b through joins (a and b included); empty when b cannot be reached.
  static std::vector<Cell> ShortestWay(const CellGrid& grid, Cell a, Cell b);

 private:
  static void AddGateSection(LevelPlan& plan);
};

}  // namespace levelgen
