/*
 * Opens every cell without joins, carves a tree of joins from the start cell, then joins further
 * random neighbours to make rings. The walls of the maze are simply the joins left out. As the
 * carving reaches every cell, the exit can be drawn anywhere in the top row.
 */
#include <vector>

#include "LayoutKinds.h"

namespace levelgen {
namespace {

// Depth-first carving: every cell is reached once, so the maze has exactly one way between any
// two cells until loops add more.
void Carve(CellGrid& grid, Cell from, SeededRandom& random, std::vector<bool>& visited) {
  // An explicit stack holds the way back to the first cell, so a large maze does not deepen the
  // call stack.
  std::vector<Cell> stack{from};
  visited[from.row * grid.columns() + from.column] = true;
  while (!stack.empty()) {
    Cell at = stack.back();
    std::vector<Cell> fresh;
    for (Cell next : grid.Neighbours(at))
      if (!visited[next.row * grid.columns() + next.column]) fresh.push_back(next);
    // A dead end steps back one cell; the cell below is looked at again and may still have fresh
    // neighbours.
    if (fresh.empty()) {
      stack.pop_back();
      continue;
    }
    Cell next = fresh[random.Below(static_cast<int>(fresh.size()))];
    grid.Join(at, next);
    visited[next.row * grid.columns() + next.column] = true;
    stack.push_back(next);
  }
}

}  // namespace

CellGrid MazeLayout(const LevelSpec& level, SeededRandom& random) {
  CellGrid grid(level.columns, level.rows);
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.columns; ++c) grid.SetKind({c, r}, CellKind::Open);
  grid.start = {level.columns / 2, 0};
  std::vector<bool> visited(level.columns * level.rows, false);
  Carve(grid, grid.start, random, visited);
  // Small mazes can run out of closed neighbours, so the tries are limited: 5 loops allow 600
  // draws.
  for (int added = 0, tries = 0; added < level.loops && tries < 100 * (level.loops + 1); ++tries) {
    Cell a{random.Below(level.columns), random.Below(level.rows)};
    std::vector<Cell> around = grid.Neighbours(a);
    Cell b = around[random.Below(static_cast<int>(around.size()))];
    if (grid.Joined(a, b)) continue;
    grid.Join(a, b);
    ++added;
  }
  grid.exit = {random.Below(level.columns), level.rows - 1};
  return grid;
}

}  // namespace levelgen
