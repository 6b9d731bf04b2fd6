/*
 * Checks how FlushPacer splits instanced draws into runs so that a flush falls due once enough
 * triangles are counted. DrawAll alternates CopiesToDraw and Count as a device would, and the
 * tests compare the runs and flush positions it records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FlushPacer.h"

namespace engine::testing {
namespace {

struct Drawn {
  std::vector<size_t> calls;  // copies per draw call
  std::vector<size_t> flushAfter;  // indices of the calls followed by a flush
};

// Draws every batch as the device does: runs of copies the pacer allows, each counted.
Drawn DrawAll(FlushPacer& pacer, const std::vector<std::pair<size_t, size_t>>& batches) {
  Drawn drawn;
  for (auto [trianglesPerCopy, copies] : batches)
    for (size_t first = 0; first < copies;) {
      const size_t n = pacer.CopiesToDraw(trianglesPerCopy, copies - first);
      // A run of zero copies would leave first where it is and loop for ever.
      if (n == 0) {
        ADD_FAILURE() << "no progress at copy " << first << " of " << copies;
        return drawn;
      }
      // Count comes before the push, so calls.size() is the index this run is about to get.
      if (pacer.Count(trianglesPerCopy * n)) drawn.flushAfter.push_back(drawn.calls.size());
      drawn.calls.push_back(n);
      first += n;
    }
  return drawn;
}

TEST(FlushPacerTest, SplitsDrawsOfManyCopiesAtTheFlushes) {
  struct Case {
    const char* what;
    size_t every;
    std::vector<std::pair<size_t, size_t>> batches;  // triangles per copy, copies
    std::vector<size_t> calls;
    std::vector<size_t> flushAfter;
  };
  // In the hedge row 36 copies make 14616 triangles and 37 make 15022, the first to reach 15000;
  // six such runs leave 18 copies, too few for a flush.
  const Case cases[] = {
      {"off: one call per batch, no flush", 0, {{406, 240}, {12, 3}}, {240, 3}, {}},
      {"a row of hedges in runs that fill each flush", 15000, {{406, 240}}, {37, 37, 37, 37, 37, 37, 18}, {0, 1, 2, 3, 4, 5}},
      {"the next batch fills what the last one left", 1000, {{100, 5}, {300, 4}}, {5, 2, 2}, {1}},
      {"a copy larger than the budget is drawn whole", 1000, {{4000, 2}}, {1, 1}, {0, 1}},
      {"small batches are not split", 15000, {{12, 10}, {50, 20}}, {10, 20}, {}},
  };
  for (const Case& c : cases) {
    FlushPacer pacer(c.every);
    Drawn drawn = DrawAll(pacer, c.batches);
    EXPECT_EQ(drawn.calls, c.calls) << c.what;
    EXPECT_EQ(drawn.flushAfter, c.flushAfter) << c.what;
  }
}

TEST(FlushPacerTest, ANewFrameStartsTheCountAgain) {
  FlushPacer pacer(1000);
  EXPECT_FALSE(pacer.Count(900));
  EXPECT_EQ(pacer.CopiesToDraw(100, 20), 1u);
  pacer.Restart();
  EXPECT_EQ(pacer.CopiesToDraw(100, 20), 10u);
  // CopiesToDraw only asks: had it counted its ten copies, this would flush.
  EXPECT_FALSE(pacer.Count(900));
}

}  // namespace
}  // namespace engine::testing
