/*
 * Carves one connected path from the middle of row 0: each run goes from the current column to a
 * randomly drawn one, which becomes the climbing column and the start of the next run.
 */
#include <cstdlib>

#include "LayoutKinds.h"

namespace levelgen {

// Runs across the even rows, each ending where a single cell climbs to the next run; over water
// that climbing cell is a bridge.
CellGrid WindingLayout(const LevelSpec& level, SeededRandom& random, bool overWater) {
  // An even row count loses a row: 6 rows give 3 runs and a grid of 5.
  const int runs = std::max(1, (level.rows + 1) / 2);
  CellGrid grid(level.columns, runs * 2 - 1);
  const CellKind around = overWater ? CellKind::Moat : CellKind::Solid;
  for (int r = 0; r < grid.rows(); ++r)
    for (int c = 0; c < grid.columns(); ++c) grid.SetKind({c, r}, around);
  int column = level.columns / 2;
  grid.start = {column, 0};
  for (int run = 0; run < runs; ++run) {
    const int row = run * 2;
    int target = column;
    // With one column no draw could differ from the current column and the loop would never end.
    if (level.columns > 1)
      while (std::abs(target - column) < std::max(1, level.columns / 2)) target = random.Below(level.columns);
    const int step = target > column ? 1 : -1;
    grid.SetKind({column, row}, CellKind::Open);
    for (int c = column; c != target; c += step) {
      grid.SetKind({c + step, row}, CellKind::Open);
      grid.Join({c, row}, {c + step, row});
    }
    column = target;
    if (run + 1 == runs) break;
    grid.SetKind({column, row + 1}, overWater ? CellKind::Bridge : CellKind::Open);
    grid.SetKind({column, row + 2}, CellKind::Open);
    grid.Join({column, row}, {column, row + 1});
    grid.Join({column, row + 1}, {column, row + 2});
  }
  grid.exit = {column, grid.rows() - 1};
  return grid;
}

}  // namespace levelgen
