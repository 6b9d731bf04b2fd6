// Dressing makes a level look made by hand without changing how it plays: nothing of it stands on
// the way, a pickup, an enemy or a prop, it thins out away from the way, it carries no collider
// (so the navigation mesh is the same), it leaves every enemy, pickup and prop where it was, and
// the chapter's look reaches the scene.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DressingPlanner.h"
#include "LevelGenerator.h"
#include "LevelPlan.h"
#include "PlacementPlanner.h"

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;

// Builds small levels from one spec and one theme and checks the dressing at two stages. The
// planner tests run the level plan, the placements and then the dressing, each step taking the
// results of those before it, and measure the positions that come out. The generator tests compare
// the finished scene JSON instead, with and without dressing. The layouts here are run by both the
// planner sweep and the scene comparison.
const std::vector<std::string> kLayouts{"switchback", "maze", "field", "islands", "path", "bridges"};

LevelSpec Spec(const std::string& layout, std::uint32_t seed) {
  LevelSpec level;
  level.number = 99;
  level.layout = layout;
  level.columns = 5;
  level.rows = 8;
  level.seed = seed;
  level.loops = 2;
  level.walls = 10;
  level.enemies = {"a", "a", "a"};
  level.hearts = 3;
  level.fertilizer = 3;
  level.shields = 1;
  level.props = 12;
  level.tasks = {"beat 2 enemies", "find 2 hearts", "clear in 180s"};
  return level;
}

// The near-way test repeats the bush's 1.6 and the fence's 0.6 and 3.0 to work out footprints, so
// change them in both places. The enemy id "a" must match the one in Spec.
Theme DressedTheme() {
  Theme theme;
  theme.enemies = {{"a", "Prefabs/Enemies/critter_a"}};
  theme.props = {SolidModel{"rock", 2, {0, 1, 0}, {2, 2, 2}}};
  theme.boss = "Prefabs/Enemies/garden_boss";
  theme.look.sky = "#102030";
  theme.look.shadowColor = "#203040";
  theme.look.shadowStrength = 0.5f;
  Dressing& d = theme.dressing;
  d.nearWay = {DressModel{"bush", 1.0f, 1.5f, 1.6f}, DressModel{"fence", 0.6f, 0.6f, 3.0f}};
  d.patches = {DressModel{"patch", 1.0f, 1.5f, 3.0f}};
  d.frame = {DressModel{"tree", 2.0f, 3.0f, 1.6f}};
  d.landmark = {DressModel{"tower", 2.0f, 0.0f, 2.0f}};
  d.trail = "trail";
  return theme;
}

// Runs check on 6 layouts, 12 seeds, with and without a boss: 144 levels. The planners and plans
// live for one round only, so a check must not keep references to them.
template <class Check>
void ForEveryLevel(const Theme& theme, Check check) {
  for (const std::string& layout : kLayouts)
    for (std::uint32_t seed = 1; seed <= 12; ++seed)
      for (bool boss : {false, true}) {
        LevelSpec level = Spec(layout, seed);
        if (boss) level.boss = theme.boss;
        // The same generator goes to the level planner and then to the placement planner, so their
        // order is part of what a seed means. The dressing gets the seed itself.
        SeededRandom random(level.seed);
        LevelPlan plan = LevelPlanner::Plan(level, random);
        PlacementPlanner places(plan, level, theme, random);
        std::vector<Placement> placed = places.Plan();
        DressingPlanner dressing(plan, theme, places, placed, level.seed);
        check(layout + " seed " + std::to_string(seed) + (boss ? " boss" : ""), plan, places, placed, dressing,
              dressing.Plan());
      }
}

TEST(DressingPlanner, NearWayThingsKeepOffTheWayAndEverythingPlaced) {
  const Theme theme = DressedTheme();
  ForEveryLevel(theme, [&](const std::string& where, const LevelPlan&, const PlacementPlanner&,
                           const std::vector<Placement>& placed, const DressingPlanner& planner,
                           const std::vector<Dressed>& dressed) {
    int nearWay = 0;
    for (const Dressed& d : dressed) {
      if (d.group != Dressed::Group::NearWay) continue;
      ++nearWay;
      // A bush scaled to 1.5 takes 1.6 * 1.5 = 2.4 to each side; the fence has one fixed scale, so
      // it takes 3.0 * 0.6 = 1.8.
      const float footprint = d.model == "fence" ? 3.0f * 0.6f : 1.6f * d.scale.x;
      EXPECT_GE(planner.DistanceFromWay(d.position), DressingPlanner::kWayClear + footprint - 1e-3f)
          << where << ": " << d.model << " on the way at " << d.position.x << ", " << d.position.z;
      for (const Placement& p : placed) {
        const float reach = footprint + DressingPlanner::kActorClear;
        // Both axes must be within reach to count, which makes the kept-free area a square. An
        // offset of 0.9 of the reach on both axes is a hit, although the straight distance is
        // about 1.27 of it.
        const bool onIt = std::abs(p.position.x - d.position.x) < reach && std::abs(p.position.z - d.position.z) < reach;
        EXPECT_FALSE(onIt) << where << ": " << d.model << " on a placement at " << p.position.x << ", " << p.position.z;
      }
    }
    // Without this, a planner that placed nothing near the way would pass the checks above.
    EXPECT_GT(nearWay, 0) << where;
  });
}

// The way's cells and their neighbours carry more than cells far from it.
TEST(DressingPlanner, ThinsOutAwayFromTheWay) {
  Theme theme = DressedTheme();
  // Two values for two rings: the checks below want more things per cell on the way than one cell
  // off it, and none from two cells on.
  theme.dressing.density = {3.0f, 1.0f};
  LevelSpec level = Spec("field", 3);
  level.columns = 9;
  level.rows = 9;
  level.walls = 0;
  level.props = 0;
  SeededRandom random(level.seed);
  LevelPlan plan = LevelPlanner::Plan(level, random);
  PlacementPlanner places(plan, level, theme, random);
  std::vector<Placement> placed = places.Plan();
  std::vector<Dressed> dressed = DressingPlanner(plan, theme, places, placed, level.seed).Plan();
  // Cells by their distance from the way's cells (along rows and columns), and the things in them.
  std::vector<int> cellsAt(20, 0), thingsAt(20, 0);
  // Rows plus columns to the nearest route cell: 0 on the way, 1 beside it. On a 9 by 9 grid this
  // is at most 16, which fits the 20 counters; an empty route would give 99 and run past them.
  auto apart = [&](Cell cell) {
    int best = 99;
    for (Cell w : plan.route) best = std::min(best, std::abs(w.column - cell.column) + std::abs(w.row - cell.row));
    return best;
  };
  for (int r = 0; r < plan.grid.rows(); ++r)
    for (int c = 0; c < plan.grid.columns(); ++c) ++cellsAt[apart({c, r})];
  for (const Dressed& d : dressed) {
    if (d.group != Dressed::Group::NearWay) continue;
    // World positions count from the start cell's centre, so the start is added back after
    // rounding to the nearest cell. At x = 1.4 cells with the start in column 2, the thing is in
    // column 3.
    Cell cell{static_cast<int>(std::lround(d.position.x / theme.cellSize)) + plan.grid.start.column,
              static_cast<int>(std::lround(d.position.z / theme.cellSize)) + plan.grid.start.row};
    ++thingsAt[apart(cell)];
  }
  // The first two counts are divisors below, and the third makes sure there are cells two steps
  // off for the last check to say something about.
  ASSERT_GT(cellsAt[0], 0);
  ASSERT_GT(cellsAt[1], 0);
  ASSERT_GT(cellsAt[2], 0);
  // The rings differ in size, so things are compared per cell: 30 things in 10 cells are denser
  // than 40 in 20.
  const float onWay = static_cast<float>(thingsAt[0]) / cellsAt[0];
  const float next = static_cast<float>(thingsAt[1]) / cellsAt[1];
  EXPECT_GT(onWay, next) << "things per cell on the way " << onWay << ", one cell off " << next;
  EXPECT_GT(next, 0.0f);
  for (int far = 2; far < 20; ++far) EXPECT_EQ(thingsAt[far], 0) << far << " cells off the way";
}

// The frame stands outside the walls all round and the landmark behind the goal's far wall.
TEST(DressingPlanner, TheFrameIsOutsideTheWallsAndTheLandmarkBehindTheGoal) {
  const Theme theme = DressedTheme();
  ForEveryLevel(theme, [&](const std::string& where, const LevelPlan& plan, const PlacementPlanner& places,
                           const std::vector<Placement>&, const DressingPlanner&, const std::vector<Dressed>& dressed) {
    const float half = theme.cellSize / 2;
    // The outer corners of the grid: half a cell beyond the centres of its first and last cells.
    // For 5 columns and 8 rows the last cell is {4, 7}.
    const glm::vec3 low = places.CellCenter({0, 0}) - glm::vec3(half, 0, half);
    const glm::vec3 high = places.CellCenter({plan.grid.columns() - 1, plan.grid.rows() - 1}) + glm::vec3(half, 0, half);
    int frame = 0, landmarks = 0;
    for (const Dressed& d : dressed) {
      // Only the position is tested, not the model's width, and a thing exactly on the border
      // counts as outside.
      const bool inside = d.position.x > low.x && d.position.x < high.x && d.position.z > low.z && d.position.z < high.z;
      if (d.group == Dressed::Group::Frame) {
        ++frame;
        EXPECT_FALSE(inside) << where << ": frame inside the walls at " << d.position.x << ", " << d.position.z;
      }
      if (d.group == Dressed::Group::Landmark) {
        ++landmarks;
        EXPECT_GT(d.position.z, high.z) << where;
        EXPECT_NEAR(d.position.x, places.CellCenter(plan.goal).x, 1e-3f) << where;
      }
    }
    EXPECT_GT(frame, 0) << where;
    EXPECT_EQ(landmarks, 1) << where;
  });
}

// Looks at the top level only and gives the first match. With no match the result is null, whose
// "children" read as empty, so a scene without "Dressing" fails the emptiness check below rather
// than slipping through with zero colliders.
Json Find(const Json& objects, const std::string& name) {
  for (const Json& o : objects)
    if (o.value("name", "") == name) return o;
  return Json();
}

// Adds to count for the object and all its descendants; only BoxCollider is counted, so another
// collider type would need its own test here.
void CollectColliders(const Json& object, int& count) {
  if (object.contains("components") && object["components"].contains("BoxCollider")) ++count;
  if (object.contains("children"))
    for (const Json& child : object["children"]) CollectColliders(child, count);
}

// The same scene with and without dressing but for the dressing itself: every enemy, pickup,
// prop, wall and bank where it was, and no collider among the dressing.
TEST(LevelGenerator, DressingChangesNothingThatPlays) {
  const Theme dressed = DressedTheme();
  Theme bare = dressed;
  // Only the dressing is reset; the look, enemies and props stay equal, so a difference between
  // the scenes can come from nothing else in the theme.
  bare.dressing = Dressing{};
  for (const std::string& layout : kLayouts) {
    LevelSpec level = Spec(layout, 7);
    level.boss = dressed.boss;
    Json a = LevelGenerator::Generate(level, dressed)["objects"];
    Json b = LevelGenerator::Generate(level, bare)["objects"];
    auto playing = [](const Json& objects) {
      Json kept = Json::array();
      for (const Json& o : objects)
        if (o.value("name", "") != "Dressing" && o.value("name", "") != "Outskirts") kept.push_back(o);
      return kept;
    };
    // The texts must match to the letter, including the order of objects and keys, which
    // ordered_json keeps. A dressing step that used up random draws meant for placement would show
    // here as moved objects.
    EXPECT_EQ(playing(a).dump(), playing(b).dump()) << layout;
    int colliders = 0;
    CollectColliders(Find(a, "Dressing"), colliders);
    CollectColliders(Find(a, "Outskirts"), colliders);
    EXPECT_EQ(colliders, 0) << layout;
    EXPECT_FALSE(Find(a, "Dressing")["children"].empty()) << layout;
  }
}

TEST(LevelGenerator, TheChaptersLookReachesTheScene) {
  const Theme theme = DressedTheme();
  Json scene = LevelGenerator::Generate(Spec("maze", 2), theme);
  const Json& objects = scene["objects"];
  const Json settings = Find(objects, "Sky")["components"]["RenderSettings"];
  // DressedTheme leaves the fog and sun values alone, so these compare the scene with the theme's
  // defaults, while the sky and shadow values are its own.
  EXPECT_EQ(settings["fogColor"], theme.look.fogColor);
  EXPECT_EQ(settings["fogStartDistance"], theme.look.fogStart);
  EXPECT_EQ(settings["fogEndDistance"], theme.look.fogEnd);
  // Half of 255 is 127.5, rounded to 128, which is 80 in hex.
  EXPECT_EQ(settings["shadowColor"], "#20304080");  // the strength 0.5 as its alpha
  EXPECT_EQ(Find(objects, "Level")["overrides"]["CameraRig"]["components"]["Camera"]["backgroundColor"], "#102030");
  EXPECT_EQ(Find(objects, "Sun")["components"]["Light"]["color"], theme.look.sunColor);
}

}  // namespace
}  // namespace levelgen
