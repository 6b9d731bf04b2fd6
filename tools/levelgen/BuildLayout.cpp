/*
 * Picks the generator for a level's layout name and checks a finished grid for cells cut off from
 * the start. Both work on the same CellGrid, but the check is not called from the builder. It
 * floods the grid from the start and compares the cells reached with all walkable ones.
 */
#include <queue>

#include "LayoutKinds.h"

namespace levelgen {

CellGrid BuildLayout(const LevelSpec& level, SeededRandom& random) {
  if (level.layout == "switchback") return SwitchbackLayout(level, random);
  if (level.layout == "maze") return MazeLayout(level, random);
  if (level.layout == "field") return FieldLayout(level, random);
  if (level.layout == "islands") return IslandLayout(level, random);
  // Any other name, misspelt ones included, ends up here; only "bridges" passes true.
  return WindingLayout(level, random, level.layout == "bridges");
}

bool AllWalkableReached(const CellGrid& grid) {
  std::vector<bool> seen(grid.columns() * grid.rows(), false);
  auto index = [&](Cell c) { return c.row * grid.columns() + c.column; };
  std::queue<Cell> open;
  // The start is counted without a test, so it must be a walkable cell inside the grid or the
  // final comparison is off by one.
  open.push(grid.start);
  seen[index(grid.start)] = true;
  int reached = 1, walkable = 0;
  while (!open.empty()) {
    Cell at = open.front();
    open.pop();
    for (Cell next : grid.Neighbours(at))
      if (!seen[index(next)] && grid.Walkable(next) && grid.Joined(at, next)) {
        // Marked when queued, not when taken out, so a cell with two reached neighbours is counted
        // once.
        seen[index(next)] = true;
        ++reached;
        open.push(next);
      }
  }
  for (int r = 0; r < grid.rows(); ++r)
    for (int c = 0; c < grid.columns(); ++c) walkable += grid.Walkable({c, r}) ? 1 : 0;
  return reached == walkable;
}

}  // namespace levelgen
