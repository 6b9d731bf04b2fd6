#pragma once
// The floor plans a level can have, each built from its table entry and seed. Every plan sets the
// grid's start (row 0) and exit (top row) and joins them through walkable cells.
#include "CellGrid.h"
#include "LevelTable.h"
#include "SeededRandom.h"

namespace levelgen {

// Full-width bands of field joined by one opening at alternating ends.
CellGrid SwitchbackLayout(const LevelSpec& level, SeededRandom& random);
// A maze carved through every cell, with `loops` extra openings.
CellGrid MazeLayout(const LevelSpec& level, SeededRandom& random);
// One open field with `walls` free-standing wall pieces that never cut it in two.
CellGrid FieldLayout(const LevelSpec& level, SeededRandom& random);
// Square islands in a moat, linked by bridges along a random tree (plus `loops`).
CellGrid IslandLayout(const LevelSpec& level, SeededRandom& random);
// A single winding lane between garden beds (path) or across water on bridges (bridges).
CellGrid WindingLayout(const LevelSpec& level, SeededRandom& random, bool overWater);

// The plan that the entry's layout names.
CellGrid BuildLayout(const LevelSpec& level, SeededRandom& random);

// True when every walkable cell is reached from start through joins.
bool AllWalkableReached(const CellGrid& grid);

}  // namespace levelgen
