// The generator's promises: every layout joins start and goal whatever the seed, boss levels put
// the gate between the boss's arena and the goal, placements stay on walkable cells, and a table
// entry always gives the same scene.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LayoutKinds.h"
#include "LevelGenerator.h"
#include "LevelPlan.h"
#include "LevelTableReader.h"
#include "PlacementPlanner.h"

namespace levelgen {
namespace {

// Builds the level entry that most tests here start from. Only the layout, the size and the seed
// vary; the rest is fixed, so a test can count on three enemies and three hearts. No boss is set:
// a test that needs the gate has to assign level.boss itself.
LevelSpec Spec(const std::string& layout, int columns, int rows, std::uint32_t seed) {
  LevelSpec level;
  level.number = 99;
  level.layout = layout;
  level.columns = columns;
  level.rows = rows;
  level.seed = seed;
  level.loops = 2;
  level.walls = 12;
  level.enemies = {"a", "a", "b"};
  level.hearts = 3;
  level.fertilizer = 2;
  level.shields = 1;
  level.props = 8;
  level.tasks = {"beat 2 enemies", "find 2 hearts", "clear in 180s"};
  return level;
}

// The enemy keys must cover the kinds that Spec lists, "a" and "b". The single prop matters too:
// NothingStandsInsideAProp measures theme.props.front() and takes that footprint for each prop in
// the scene.
Theme TestTheme() {
  Theme theme;
  theme.enemies = {{"a", "Prefabs/Enemies/critter_a"}, {"b", "Prefabs/Enemies/critter_b"}};
  theme.props = {SolidModel{"Models/Blocks/garden/rock.glb", 2, {0, 1, 0}, {2, 2, 2}}};
  theme.boss = "Prefabs/Enemies/garden_boss";
  return theme;
}

const std::vector<std::string> kLayouts{"switchback", "maze", "field", "islands", "path", "bridges"};

TEST(LevelPlanner, EveryLayoutJoinsStartAndGoalForManySeeds) {
  for (const std::string& layout : kLayouts)
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
      for (bool boss : {false, true}) {
        // The size follows the seed: 3 to 6 columns and 4 to 10 rows. Since 4 and 7 share no
        // factor, 40 seeds cover all 28 combinations. Seed 9, for example, gives 3 + 1 = 4 columns
        // and 4 + 2 = 6 rows.
        LevelSpec level = Spec(layout, 3 + seed % 4, 4 + seed % 7, seed);
        if (boss) level.boss = "Prefabs/Enemies/garden_boss";
        SeededRandom random(seed);
        LevelPlan plan = LevelPlanner::Plan(level, random);
        // This has to be an ASSERT: front() and back() below are undefined on an empty route.
        ASSERT_FALSE(plan.route.empty()) << layout << " seed " << seed << (boss ? " with boss" : "");
        EXPECT_EQ(plan.route.front(), plan.grid.start);
        EXPECT_EQ(plan.route.back(), plan.goal);
        EXPECT_EQ(plan.grid.start.row, 0) << layout;
      }
}

// Calls BuildLayout directly, without the planner, and asks for more than a route from start to
// goal: no walkable cell may be cut off. Only these two layouts are held to that here.
TEST(LevelPlanner, MazeAndFieldReachEveryCell) {
  for (const std::string& layout : {std::string("maze"), std::string("field")})
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      SeededRandom random(seed);
      CellGrid grid = BuildLayout(Spec(layout, 5, 6, seed), random);
      EXPECT_TRUE(AllWalkableReached(grid)) << layout << " seed " << seed;
    }
}

TEST(LevelPlanner, TheGateIsTheOnlyWayFromTheArenaToTheGoal) {
  LevelSpec level = Spec("switchback", 5, 6, 3);
  level.boss = "Prefabs/Enemies/garden_boss";
  SeededRandom random(level.seed);
  LevelPlan plan = LevelPlanner::Plan(level, random);
  ASSERT_TRUE(plan.gate.has_value());
  // The gate lies on the edge between its own row and the row before it, so its row is the first
  // one on the goal's side.
  const int goalRow = plan.gate->row;
  // Walks the whole border between the two rows. The join must exist in the gate's column and be
  // absent in the others, so a second opening fails just as a missing one does.
  for (int column = 0; column < plan.grid.columns(); ++column)
    EXPECT_EQ(plan.grid.Joined({column, goalRow - 1}, {column, goalRow}), column == plan.gate->column) << column;
  EXPECT_EQ(plan.bossPost.row, goalRow - 1);
}

TEST(PlacementPlanner, EverythingStandsOnWalkableCellsAwayFromTheGoalRoom) {
  for (const std::string& layout : kLayouts) {
    LevelSpec level = Spec(layout, 4, 7, 11);
    level.boss = "Prefabs/Enemies/garden_boss";
    const Theme theme = TestTheme();
    SeededRandom random(level.seed);
    LevelPlan plan = LevelPlanner::Plan(level, random);
    // The planner draws from the same random stream that the plan has already advanced, so the
    // order of these two steps is part of what a seed means.
    PlacementPlanner places(plan, level, theme, random);
    std::vector<Placement> placed = places.Plan();
    int enemies = 0, hearts = 0;
    for (const Placement& p : placed) {
      if (p.kind == Placement::Kind::Decor) continue;
      // Turns a world position back into a cell, with the start cell's centre as the origin.
      // Rounding absorbs any jitter of less than half a cell: with the start in column 2, an x of
      // 1.2 cell sizes gives 1 + 2 = column 3.
      Cell cell{static_cast<int>(std::lround(p.position.x / theme.cellSize)) + plan.grid.start.column,
                static_cast<int>(std::lround(p.position.z / theme.cellSize)) + plan.grid.start.row};
      EXPECT_TRUE(plan.grid.Walkable(cell)) << layout << " at " << p.position.x << ", " << p.position.z;
      // The arena is the kArenaRows rows just before the gate. Were that 2 and the gate in row 7,
      // placements would have to stay in rows 0 to 4.
      EXPECT_LT(cell.row, plan.gate->row - LevelPlanner::kArenaRows) << layout << ": only the boss stands in the arena";
      enemies += p.kind == Placement::Kind::Enemy;
      hearts += p.kind == Placement::Kind::Heart;
    }
    // Spec asks for three of each, so an entry dropped for want of room fails here even if
    // everything that was placed stands correctly.
    EXPECT_EQ(enemies, 3) << layout;
    EXPECT_EQ(hearts, 3) << layout;
  }
}

// More props than open cells sends two props to one cell, and pickups jitter into the corners
// where props stand: either way something would show through a rock.
TEST(PlacementPlanner, NothingStandsInsideAProp) {
  const Theme theme = TestTheme();
  const SolidModel& rock = theme.props.front();
  // Half the longer side serves for both axes, so the square still covers the collider when the
  // prop is turned by a quarter.
  const float footprint = std::max(rock.colliderSize.x, rock.colliderSize.z) * rock.scale / 2;
  for (const std::string& layout : kLayouts)
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      LevelSpec level = Spec(layout, 3, 5, seed);
      // Forty props against the 3 by 5 cells asked for force the planner to cope with crowding.
      level.props = 40;
      level.fertilizer = 6;
      SeededRandom random(level.seed);
      LevelPlan plan = LevelPlanner::Plan(level, random);
      std::vector<Placement> placed = PlacementPlanner(plan, level, theme, random).Plan();
      for (const Placement& prop : placed) {
        if (prop.kind != Placement::Kind::Prop) continue;
        for (const Placement& other : placed) {
          // Compared by address, because two props with equal values are exactly the clash to be
          // found. Props are therefore checked against each other as well as against pickups and
          // enemies.
          if (&other == &prop || other.kind == Placement::Kind::Decor) continue;
          const bool inside = std::abs(other.position.x - prop.position.x) <= footprint &&
                              std::abs(other.position.z - prop.position.z) <= footprint;
          EXPECT_FALSE(inside) << layout << " seed " << seed << " at " << other.position.x << ", " << other.position.z;
        }
      }
    }
}

// The dumped text is compared, so a change in order or in a number's last digit counts as a
// difference. Generate takes no random source, which leaves the seed in the entry as the one that
// decides.
TEST(LevelGenerator, TheSameEntryGivesTheSameScene) {
  const Theme theme = TestTheme();
  for (const std::string& layout : kLayouts)
    EXPECT_EQ(LevelGenerator::Generate(Spec(layout, 4, 6, 5), theme).dump(),
              LevelGenerator::Generate(Spec(layout, 4, 6, 5), theme).dump())
        << layout;
}

TEST(LevelTableReader, NamesTheFileAndLevelOfAMistake) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The last two messages stop early on purpose: they pin the file, and the level where one is
  // known, but leave the wording after that open.
  const Case cases[] = {
      {R"({"theme": {}, "levels": [{"level": 7, "layout": "spiral"}]})", "table.json: level 7: unknown layout \"spiral\""},
      {R"({"theme": {"enemies": {"a": "Prefabs/Enemies/critter_a"}}, "levels": [{"level": 8, "layout": "maze", "enemies": ["b"]}]})",
       "table.json: level 8: unknown enemy kind \"b\""},
      {R"({"theme": {}, "levels": [{"level": 9, "layout": "maze", "rows": "six"}]})", "table.json: level 9: "},
      {R"({"theme": {}, "levels": [)", "table.json: "},
  };
  for (const Case& c : cases) {
    try {
      LevelTableReader::Parse(c.text, "table.json");
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const std::runtime_error& e) {
      // Searching backwards from position 0 can only match at the very start, so this is a prefix
      // test.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace levelgen
