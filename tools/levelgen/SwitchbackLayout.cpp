/*
 * Opens the whole grid, then walls it into horizontal bands whose single gaps alternate between
 * the left and right edge, making the path zigzag.
 */
#include "LayoutKinds.h"

namespace levelgen {

CellGrid SwitchbackLayout(const LevelSpec& level, SeededRandom& random) {
  CellGrid grid(level.columns, level.rows);
  grid.OpenRect(0, 0, level.columns, level.rows);
  // A band of zero would leave the loop below stuck on one row.
  const int band = std::max(1, level.band);
  bool openLeft = random.Below(2) == 0;
  for (int row = band; row < level.rows; row += band) {
    const int gap = openLeft ? 0 : level.columns - 1;
    for (int column = 0; column < level.columns; ++column)
      if (column != gap) grid.Join({column, row - 1}, {column, row}, false);
    openLeft = !openLeft;
  }
  grid.start = {level.columns / 2, 0};
  grid.exit = {openLeft ? level.columns - 1 : 0, level.rows - 1};
  return grid;
}

}  // namespace levelgen
