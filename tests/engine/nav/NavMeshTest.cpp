/*
 * Bakes navigation meshes from box colliders or bare triangles and checks the paths, walk lengths
 * and agent movement that come out of them. The wall tests share a scene baked before the test
 * body runs, so its colliders exist before the bake and agents are added after it. Path queries go
 * straight to the mesh and answer at once, while agents need frames to move, so their tests set a
 * destination, run frames and then compare positions. Expected values are worked out from the
 * sizes of the boxes, with some slack for the baking grid.
 */
#include "tests/engine/scene/EngineFixture.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine::testing {
namespace {

class NavMeshTest : public EngineTest {
 protected:
  NavMesh& nav = engine.Get<NavMesh>();
  void SetUp() override {
    // Positions are box centres: a height of 2 around y = -1 puts the walking surface at y = 0,
    // and the wall stands on it from 0 to 3. The floor reaches x = 20 on either side, which leaves
    // a gap ten units wide at each end of the wall.
    Box("ground", {0, -1, 0}, {40, 2, 40});
    Box("wall", {0, 1.5f, 0}, {20, 3, 2});  // between z = -1 and z = 1, x from -10 to 10
    ASSERT_TRUE(nav.BakeFromScene(NavBakeParams{}).ok);
  }
  void Box(const char* name, glm::vec3 at, glm::vec3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform().localPosition = at;
    go->AddComponent<BoxCollider>()->size = size;
  }
  NavMeshAgent* Agent(glm::vec3 at) {
    GameObject* go = GameObject::Create("walker");
    go->transform().localPosition = at;
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->speed = 5;
    agent->acceleration = 20;
    return agent;
  }
};

TEST_F(NavMeshTest, AgentWalksAroundTheWallAndStopsWithinItsStoppingDistance) {
  NavMeshAgent* agent = Agent({0, 0, -8});
  agent->stoppingDistance = 1.0f;
  ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
  // Smallest distance from x = 0 while the agent is within the wall's depth. The starting 1e9
  // would pass the later comparison by itself, so it is the check on the end position that proves
  // the agent got across.
  float nearestToWallCentre = 1e9f;
  for (int i = 0; i < 60 * 20; ++i) {
    Frames(1);
    glm::vec3 p = agent->transform().position();
    if (std::abs(p.z) < 1.0f) nearestToWallCentre = std::min(nearestToWallCentre, std::abs(p.x));
  }
  glm::vec3 end = agent->transform().position();
  // Measured on the floor plane, with z as the second component, so the agent's height does not
  // count.
  float left = glm::length(glm::vec2(end.x, end.z) - glm::vec2(0, 8));
  EXPECT_LE(left, 1.3f);
  EXPECT_GT(left, 0.5f) << "stopped at its stopping distance, not on the point";
  EXPECT_GT(nearestToWallCentre, 10.0f) << "went around the wall's end";
  EXPECT_LT(agent->remainingDistance(), 1.3f);
}

// At z = 10 the way is clear of the wall, so only Stop can hold the agent. Resume is given no
// destination, which means the one set before must outlast the stop.
TEST_F(NavMeshTest, StopHoldsTheAgentAndResumeGoesOn) {
  NavMeshAgent* agent = Agent({-15, 0, 10});
  agent->SetDestination({15, 0, 10});
  Frames(30);
  agent->Stop();
  Frames(60);  // let it brake
  glm::vec3 held = agent->transform().position();
  Frames(60);
  EXPECT_LT(glm::length(agent->transform().position() - held), 0.05f);
  agent->Resume();
  Frames(60 * 10);
  EXPECT_NEAR(agent->transform().position().x, 15.0f, 0.3f);
}

TEST_F(NavMeshTest, AMovedObjectIsPickedUpWhereItStands) {
  NavMeshAgent* agent = Agent({-15, 0, 10});
  agent->SetDestination({15, 0, 10});
  Frames(10);
  // Moves the object behind the agent's back. On the next frame the agent must carry on from z =
  // 15 instead of snapping back to its old course, and it still heads for the first destination
  // without being told again.
  agent->transform().SetPosition({-15, 0, 15});  // a recoil pushed it aside
  Frames(1);
  EXPECT_NEAR(agent->transform().position().z, 15.0f, 0.3f);
  Frames(60 * 10);
  EXPECT_NEAR(agent->transform().position().x, 15.0f, 0.3f);
  EXPECT_NEAR(agent->transform().position().z, 10.0f, 0.3f);
}

TEST_F(NavMeshTest, DisabledAgentTakesNoDestination) {
  NavMeshAgent* agent = Agent({-15, 0, 10});
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination({15, 0, 10}));
  Frames(30);
  EXPECT_NEAR(agent->transform().position().x, -15.0f, 1e-4);
  // Asks the mesh itself, which answers whatever the agent's state. Three points are a start, at
  // least one corner and an end; a straight walk would have two.
  EXPECT_TRUE(nav.FindPath({0, 0, -8}, {0, 0, 8}).size() >= 3u) << "the path bends around the wall";
}

TEST_F(NavMeshTest, WalkLengthGoesAroundTheWallAndIsEmptyWhereNoWalkLeads) {
  const glm::vec3 extent{2, 4, 2};
  // Around the wall's end (x = 10 plus the agent radius) and back: at least the two legs of the
  // detour, not the 16 units straight through.
  std::optional<float> around = nav.WalkLength({0, 0, -8}, {0, 0, 8}, extent);
  ASSERT_TRUE(around.has_value());
  // The bounds come to about 25.1 and 28.5 units. The upper one lets the turn lie as far as 1.5
  // units beyond the wall's end.
  EXPECT_GT(*around, 2 * glm::length(glm::vec2(10, 8)) - 0.5f);
  EXPECT_LT(*around, 2 * glm::length(glm::vec2(11.5f, 8)) + 0.5f);

  std::optional<float> open = nav.WalkLength({-15, 0, 10}, {15, 0, 10}, extent);
  ASSERT_TRUE(open.has_value());
  EXPECT_NEAR(*open, 30.0f, 0.5f) << "open floor: straight there";

  // The floor ends at z = 20, so z = 60 is 40 units past it, far outside the search extent of 2.
  // In the next check the point is 20 units above the floor, where the extent reaches 4.
  EXPECT_FALSE(nav.WalkLength({0, 0, -8}, {0, 0, 60}, extent)) << "off the mesh";
  EXPECT_FALSE(nav.WalkLength({0, 0, -8}, {0, 20, 8}, extent)) << "too far above the mesh to be on it";
}

TEST_F(NavMeshTest, SmallTilesWalkAsOneLargeTileDoes) {
  const glm::vec3 extent{2, 4, 2};
  const glm::vec3 beforeWall{0, 0, -8}, behindWall{0, 0, 8}, farCorner{-18, 0, 18}, nearEnd{18, 0, 10};
  NavBakeParams oneTile;
  oneTile.tileCells = 1024;
  ASSERT_TRUE(nav.BakeFromScene(oneTile).ok);
  // Copied before the next bake, which replaces what lastBake() reports.
  const int wholePolygons = nav.lastBake().polygons;
  std::optional<float> aroundWhole = nav.WalkLength(beforeWall, behindWall, extent);
  ASSERT_TRUE(aroundWhole.has_value());
  ASSERT_TRUE(nav.BakeFromScene(NavBakeParams{}).ok);
  EXPECT_EQ(nav.lastBake().polygons, wholePolygons) << "a floor this small is baked whole at the default tiles";

  // 4.8 m tiles: nine across the floor, the wall cut by five of them.
  NavBakeParams small;
  small.tileCells = 16;
  ASSERT_TRUE(nav.BakeFromScene(small).ok);
  EXPECT_GT(nav.lastBake().polygons, wholePolygons) << "the floor is cut at the tiles' edges";
  std::optional<float> around = nav.WalkLength(beforeWall, behindWall, extent);
  ASSERT_TRUE(around.has_value()) << "the tiles are joined";
  EXPECT_NEAR(*around, *aroundWhole, 0.5f);
  std::optional<float> across = nav.WalkLength(farCorner, nearEnd, extent);
  // The straight line runs 36 units in x and 8 in z, about 36.9 in all.
  ASSERT_TRUE(across.has_value());
  // Detour's search goes by polygon edges, so on small polygons the walk may bend a little.
  EXPECT_NEAR(*across, glm::length(nearEnd - farCorner), 0.3f) << "about straight across eight tiles";
  std::vector<glm::vec3> path = nav.FindPath(farCorner, nearEnd);
  ASSERT_FALSE(path.empty());
  EXPECT_LT(glm::length(glm::vec2(path.back().x, path.back().z) - glm::vec2(nearEnd.x, nearEnd.z)), 0.1f);

  // Created after the last bake, so it walks on the small tiles.
  NavMeshAgent* agent = Agent({-15, 0, 10});
  ASSERT_TRUE(agent->SetDestination({15, 0, 10}));
  Frames(60 * 10);
  EXPECT_NEAR(agent->transform().position().x, 15.0f, 0.3f) << "an agent walks from tile to tile";
}

TEST(NavMeshBake, TrianglesAloneMakeAFloor) {
  Engine engine;
  NavMesh& nav = engine.Get<NavMesh>();
  std::vector<float> vertices = {-10, 0, -10, 10, 0, -10, 10, 0, 10, -10, 0, 10};
  // Both triangles are wound to face up: for the first, (20, 0, 20) × (20, 0, 0) = (0, 400, 0).
  // Together they cover one 20 x 20 square.
  std::vector<int> indices = {0, 2, 1, 0, 3, 2};
  ASSERT_TRUE(nav.Bake(vertices, indices, NavBakeParams{}).ok);
  EXPECT_EQ(nav.lastBake().triangles, 2);
  std::vector<glm::vec3> path = nav.FindPath({-8, 0, -8}, {8, 0, 8});
  ASSERT_EQ(path.size(), 2u) << "open floor: straight there";
  EXPECT_NEAR(path.back().x, 8.0f, 0.1f);
}

TEST(NavMeshBake, AnIslandIsOnTheMeshButNoWalkReachesIt) {
  Engine engine;
  NavMesh& nav = engine.Get<NavMesh>();
  // Two 20 x 20 floors ten units apart.
  std::vector<float> vertices = {-10, 0, -10, 10, 0, -10, 10, 0, 10, -10, 0, 10,
                                 20, 0, -10, 40, 0, -10, 40, 0, 10, 20, 0, 10};
  std::vector<int> indices = {0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6};
  ASSERT_TRUE(nav.Bake(vertices, indices, NavBakeParams{}).ok);
  glm::vec3 onIsland;
  // Establishes that the island was baked, so the missing walk below comes from the gap between x
  // = 10 and x = 20 and not from a point off the mesh. The last check shows the island can be
  // walked within itself.
  ASSERT_TRUE(nav.NearestPoint({30, 0, 0}, onIsland));
  EXPECT_FALSE(nav.WalkLength({0, 0, 0}, {30, 0, 0}, {2, 4, 2}));
  EXPECT_TRUE(nav.WalkLength({25, 0, 0}, {35, 0, 0}, {2, 4, 2}));
}

// A 40 x 40 floor with one 8 x 4 x 8 box standing on it, turned as the case says.
struct SolidBoxCase {
  // Becomes the end of the test's name, so it must be unique and made of characters GoogleTest
  // accepts there.
  const char* name;
  glm::vec3 eulerDegrees;
  friend void PrintTo(const SolidBoxCase& c, std::ostream* os) { *os << c.name; }
};

class SolidBoxBake : public EngineTest, public ::testing::WithParamInterface<SolidBoxCase> {
 protected:
  NavMesh& nav = engine.Get<NavMesh>();
  void SetUp() override {
    GameObject* ground = GameObject::Create("ground");
    ground->transform().localPosition = {0, -1, 0};
    ground->AddComponent<BoxCollider>()->size = {40, 2, 40};
    GameObject* box = GameObject::Create("crate");
    // Half the box's height, so untilted it stands on the floor with its top at y = 4. Tilted by 8
    // degrees it spans 2 cos 8° + 4 sin 8°, about 2.5, either way, and its lower edge sinks some
    // 0.5 below the floor.
    box->transform().localPosition = {0, 2, 0};
    box->transform().SetLocalEulerAngles(GetParam().eulerDegrees);
    box->AddComponent<BoxCollider>()->size = {8, 4, 8};
    ASSERT_TRUE(nav.BakeFromScene(NavBakeParams{}).ok);
  }
};

TEST_P(SolidBoxBake, NothingInsideTheBoxIsFloorButItsTopIs) {
  glm::vec3 p;
  // Detour answers from any polygon whose bounds reach the query box, so a floor polygon beside a
  // turned box may answer; what must not answer is floor under the box.
  if (nav.NearestPoint({0, 0.1f, 0}, p, {1, 0.5f, 1})) {
    // The sides stay 4 units from the centre however the box is turned about y, so an answer
    // nearer than that would lie under it. Finding no point at all is just as good.
    EXPECT_GE(glm::length(glm::vec2(p.x, p.z)), 4.0f) << "the floor under the box is inside it";
  }
  ASSERT_TRUE(nav.NearestPoint({0, 4.5f, 0}, p, {1, 1, 1}));
  EXPECT_NEAR(p.y, 4.0f, 0.3f);
  ASSERT_TRUE(nav.NearestPoint({12, 0, 0}, p, {1, 1, 1}));
  EXPECT_NEAR(p.y, 0.0f, 0.3f) << "the floor around the box";
  EXPECT_GE(nav.FindPath({12, 0, 0}, {-12, 0, 0}).size(), 3u) << "walks around the box, not through it";
}

// A quarter turn swaps the axes but keeps the square footprint, 30 degrees sets the sides askew to
// the axes, and the tilt gives a sloping top.
INSTANTIATE_TEST_SUITE_P(Turns, SolidBoxBake,
                         ::testing::Values(SolidBoxCase{"Aligned", {0, 0, 0}}, SolidBoxCase{"QuarterTurn", {0, 90, 0}},
                                           SolidBoxCase{"Turned", {0, 30, 0}}, SolidBoxCase{"Tilted", {8, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
