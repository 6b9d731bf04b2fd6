/*
 * Turns a layout into a full plan: builds the cells, adds the gate section when the level has a
 * boss, and only then searches the route, since that section moves the goal. The search is
 * breadth-first over joined walkable cells.
 */
#include <algorithm>
#include <queue>

#include "LayoutKinds.h"
#include "LevelPlan.h"

namespace levelgen {

LevelPlan LevelPlanner::Plan(const LevelSpec& level, SeededRandom& random) {
  LevelPlan plan;
  plan.grid = BuildLayout(level, random);
  plan.goal = plan.grid.exit;
  if (!level.boss.empty()) AddGateSection(plan);
  plan.route = ShortestWay(plan.grid, plan.grid.start, plan.goal);
  return plan;
}

// Two open rows above the exit for the boss to guard, then the goal room behind a wall whose
// only door, in the middle, is the gate.
void LevelPlanner::AddGateSection(LevelPlan& plan) {
  CellGrid& grid = plan.grid;
  // Read before AddRows, this is the first new row. After 10 layout rows the arena takes rows 10
  // and 11, the boss stands in row 11 and the goal room is row 12.
  const int arenaRow = grid.rows();
  const int middle = grid.columns() / 2;
  grid.AddRows(kArenaRows + 1);
  grid.OpenRect(0, arenaRow, grid.columns(), kArenaRows);
  grid.Join(grid.exit, {grid.exit.column, arenaRow});
  const int goalRow = arenaRow + kArenaRows;
  grid.OpenRect(0, goalRow, grid.columns(), 1);
  grid.Join({middle, goalRow - 1}, {middle, goalRow});
  plan.gate = Cell{middle, goalRow};
  plan.goal = {middle, goalRow};
  plan.bossPost = {middle, arenaRow + kArenaRows - 1};
}

std::vector<Cell> LevelPlanner::ShortestWay(const CellGrid& grid, Cell a, Cell b) {
  const int columns = grid.columns();
  std::vector<int> from(columns * grid.rows(), -1);
  auto index = [&](Cell c) { return c.row * columns + c.column; };
  std::queue<Cell> open;
  open.push(a);
  // The first cell is its own predecessor, which marks it as seen and ends the walk back below; -1
  // means not reached.
  from[index(a)] = index(a);
  while (!open.empty()) {
    Cell at = open.front();
    open.pop();
    // Cells leave the queue in order of distance, so the first arrival at b is already a shortest
    // way.
    if (at == b) break;
    for (Cell next : grid.Neighbours(at))
      if (from[index(next)] < 0 && grid.Walkable(next) && grid.Joined(at, next)) {
        from[index(next)] = index(at);
        open.push(next);
      }
  }
  std::vector<Cell> way;
  if (from[index(b)] < 0) return way;
  for (int i = index(b); ; i = from[i]) {
    way.push_back({i % columns, i / columns});
    if (i == from[i]) break;
  }
  std::reverse(way.begin(), way.end());
  return way;
}

}  // namespace levelgen
