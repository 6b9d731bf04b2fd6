/*
 * Opens the whole rectangle, then takes out random joins one at a time and puts back any whose
 * loss would cut a cell off from the start.
 */
#include "LayoutKinds.h"

namespace levelgen {

CellGrid FieldLayout(const LevelSpec& level, SeededRandom& random) {
  CellGrid grid(level.columns, level.rows);
  grid.OpenRect(0, 0, level.columns, level.rows);
  grid.start = {level.columns / 2, 0};
  // The limit on tries ends the loop when no further wall fits, so fewer than the wanted walls may
  // stand.
  for (int placed = 0, tries = 0; placed < level.walls && tries < 100 * (level.walls + 1); ++tries) {
    Cell a{random.Below(level.columns), random.Below(level.rows)};
    std::vector<Cell> around = grid.Neighbours(a);
    if (around.empty()) break;
    Cell b = around[random.Below(static_cast<int>(around.size()))];
    if (!grid.Joined(a, b)) continue;
    grid.Join(a, b, false);
    if (AllWalkableReached(grid)) ++placed;
    else grid.Join(a, b);
  }
  grid.exit = {random.Below(level.columns), level.rows - 1};
  return grid;
}

}  // namespace levelgen
