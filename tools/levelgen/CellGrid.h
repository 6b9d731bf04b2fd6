#pragma once
// A level's floor plan as a grid of square cells: which cells can be walked, which are moat, and
// which neighbours are joined (no wall between them). Column 0 is at the left (-x), row 0 at the
// start (the level runs toward +z).
#include <vector>

namespace levelgen {

enum class CellKind { Solid, Open, Moat, Bridge };

struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

class CellGrid {
 public:
  CellGrid(int columns, int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool Contains(Cell cell) const;
  CellKind Kind(Cell cell) const;
  void SetKind(Cell cell, CellKind kind);
  bool Walkable(Cell cell) const;

  // Joins are kept per cell for its upper (+z) and right (+x) neighbour.
  bool Joined(Cell a, Cell b) const;
  void Join(Cell a, Cell b, bool joined = true);
  // The four neighbours inside the grid.
  std::vector<Cell> Neighbours(Cell cell) const;
  // Makes the rectangle Open and joins every pair of neighbours inside it.
  void OpenRect(int column, int row, int columns, int rows);
  // Grows the grid by rows on top; new cells are Solid and unjoined.
  void AddRows(int count);

  Cell start{};
  Cell exit{};

 private:
  int Index(Cell cell) const { return cell.row * columns_ + cell.column; }

  int columns_;
  int rows_;
  std::vector<CellKind> kinds_;
  std::vector<bool> joinedUp_;
  std::vector<bool> joinedRight_;
};

}  // namespace levelgen
