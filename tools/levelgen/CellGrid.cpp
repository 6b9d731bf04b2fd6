/*
 * Keeps a level's cells in three arrays of equal length, indexed row by row: each cell's kind and
 * its joins upward and to the right. A join is stored once, on the lower or left cell of the pair,
 * so Joined and Join first put the pair in that order. Cells outside the grid read as Solid and
 * unjoined, and writes to them are dropped, so callers may probe past an edge.
 */
#include "CellGrid.h"

#include <cstdlib>

namespace levelgen {

CellGrid::CellGrid(int columns, int rows)
    : columns_(columns), rows_(rows), kinds_(columns * rows, CellKind::Solid), joinedUp_(columns * rows, false),
      joinedRight_(columns * rows, false) {}

bool CellGrid::Contains(Cell cell) const {
  return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_;
}

CellKind CellGrid::Kind(Cell cell) const { return Contains(cell) ? kinds_[Index(cell)] : CellKind::Solid; }

void CellGrid::SetKind(Cell cell, CellKind kind) {
  if (Contains(cell)) kinds_[Index(cell)] = kind;
}

bool CellGrid::Walkable(Cell cell) const {
  CellKind kind = Kind(cell);
  return kind == CellKind::Open || kind == CellKind::Bridge;
}

bool CellGrid::Joined(Cell a, Cell b) const {
  if (!Contains(a) || !Contains(b)) return false;
  // Neighbours now have the lower or left cell in a: for (2,3) and (2,2) the flag read is the
  // upward one of (2,2). Cells that are not neighbours match neither test below.
  if (b.row < a.row || b.column < a.column) std::swap(a, b);
  if (a.column == b.column && b.row == a.row + 1) return joinedUp_[Index(a)];
  if (a.row == b.row && b.column == a.column + 1) return joinedRight_[Index(a)];
  return false;
}

void CellGrid::Join(Cell a, Cell b, bool joined) {
  if (!Contains(a) || !Contains(b)) return;
  if (b.row < a.row || b.column < a.column) std::swap(a, b);
  if (a.column == b.column && b.row == a.row + 1) joinedUp_[Index(a)] = joined;
  else if (a.row == b.row && b.column == a.column + 1) joinedRight_[Index(a)] = joined;
}

std::vector<Cell> CellGrid::Neighbours(Cell cell) const {
  std::vector<Cell> around;
  for (Cell next : {Cell{cell.column, cell.row + 1}, Cell{cell.column + 1, cell.row}, Cell{cell.column, cell.row - 1},
                    Cell{cell.column - 1, cell.row}})
    if (Contains(next)) around.push_back(next);
  return around;
}

void CellGrid::OpenRect(int column, int row, int columns, int rows) {
  for (int r = row; r < row + rows; ++r)
    for (int c = column; c < column + columns; ++c) {
      SetKind({c, r}, CellKind::Open);
      if (c + 1 < column + columns) Join({c, r}, {c + 1, r});
      if (r + 1 < row + rows) Join({c, r}, {c, r + 1});
    }
}

void CellGrid::AddRows(int count) {
  // Rows are stored one after another, so new ones append without moving any old index.
  rows_ += count;
  kinds_.resize(columns_ * rows_, CellKind::Solid);
  joinedUp_.resize(columns_ * rows_, false);
  joinedRight_.resize(columns_ * rows_, false);
}

}  // namespace levelgen
