/*
 * Lays out equal square islands with one moat cell between them and links them by single-cell
 * bridges. The grid starts as all moat, the islands are opened over it, and bridges go in last
 * because they replace moat cells and join shores that must already exist. A random tree reaches
 * every island, and the extra loop bridges can only add ways.
 */
#include <vector>

#include "LayoutKinds.h"

namespace levelgen {
namespace {

// Here across and along count islands, not cells. With size 2 the corners fall at 0, 3 and 6, and
// three islands across need 3 * 3 - 1 = 8 columns, as no moat follows the last one.
struct IslandSpan {
  int size;
  int across;
  int along;
  Cell Corner(int i, int j) const { return {i * (size + 1), j * (size + 1)}; }
};

// The moat cell between islands (i, j) and the next one, at a random place along their shore,
// becomes a bridge joined to both shores.
void Bridge(CellGrid& grid, const IslandSpan& span, int i, int j, bool east, SeededRandom& random) {
  Cell corner = span.Corner(i, j);
  int offset = random.Below(span.size);
  Cell before = east ? Cell{corner.column + span.size - 1, corner.row + offset}
                     : Cell{corner.column + offset, corner.row + span.size - 1};
  Cell bridge = east ? Cell{before.column + 1, before.row} : Cell{before.column, before.row + 1};
  Cell after = east ? Cell{bridge.column + 1, bridge.row} : Cell{bridge.column, bridge.row + 1};
  grid.SetKind(bridge, CellKind::Bridge);
  grid.Join(before, bridge);
  grid.Join(bridge, after);
}

}  // namespace

CellGrid IslandLayout(const LevelSpec& level, SeededRandom& random) {
  const IslandSpan span{std::max(1, level.island), level.columns, level.rows};
  CellGrid grid(span.across * (span.size + 1) - 1, span.along * (span.size + 1) - 1);
  for (int r = 0; r < grid.rows(); ++r)
    for (int c = 0; c < grid.columns(); ++c) grid.SetKind({c, r}, CellKind::Moat);
  for (int j = 0; j < span.along; ++j)
    for (int i = 0; i < span.across; ++i) {
      Cell corner = span.Corner(i, j);
      grid.OpenRect(corner.column, corner.row, span.size, span.size);
    }
  // A random spanning tree over the islands, grown from the first row.
  std::vector<bool> linked(span.across * span.along, false);
  std::vector<std::pair<int, int>> reached{{span.across / 2, 0}};
  linked[span.across / 2] = true;
  while (static_cast<int>(reached.size()) < span.across * span.along) {
    // The pair is copied out, so i and j stay valid when push_back below moves the vector's
    // storage.
    auto [i, j] = reached[random.Below(static_cast<int>(reached.size()))];
    int step = random.Below(4);
    int ni = i + (step == 0) - (step == 1), nj = j + (step == 2) - (step == 3);
    // A rejected draw only costs another try: until all islands are linked, some reached one
    // borders an unlinked one.
    if (ni < 0 || nj < 0 || ni >= span.across || nj >= span.along || linked[nj * span.across + ni]) continue;
    linked[nj * span.across + ni] = true;
    reached.push_back({ni, nj});
    // Bridge builds to the right or upward only, so it is given the lower or left island of the
    // pair.
    Bridge(grid, span, std::min(i, ni), std::min(j, nj), ni != i, random);
  }
  for (int added = 0; added < level.loops; ++added) {
    int i = random.Below(span.across), j = random.Below(span.along);
    bool east = random.Below(2) == 0;
    // A draw that points off the last column or row is dropped, and one may repeat an earlier
    // bridge, so loops is an upper limit.
    if ((east && i + 1 < span.across) || (!east && j + 1 < span.along)) Bridge(grid, span, i, j, east, random);
  }
  Cell first = span.Corner(span.across / 2, 0);
  grid.start = {first.column + span.size / 2, 0};
  Cell last = span.Corner(random.Below(span.across), span.along - 1);
  grid.exit = {last.column + random.Below(span.size), grid.rows() - 1};
  return grid;
}

}  // namespace levelgen
