#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/render/Mesh.h"
#include "engine/render/MeshDetail.h"

namespace engine::testing {
namespace {

// A flat-shaded box: every face has its own four vertices, as the model tools write them, so
// the faces only meet through shared positions.
void AddBox(Mesh& mesh, glm::vec3 center, glm::vec3 half) {
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a)
    for (float sign : {-1.0f, 1.0f}) {
      glm::vec3 n = axes[a] * sign, u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
      auto base = std::uint32_t(mesh.vertices.size());
      for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
        mesh.vertices.push_back({center + half * (n + u * c.x + v * c.y), n});
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
    }
}

// A 10-long wall with a row of studs on its face: the shape of the garden's hedge.
Mesh StuddedWall(int studs) {
  Mesh mesh;
  AddBox(mesh, {0, 1, 0}, {5, 1, 0.5f});
  for (int i = 0; i < studs; ++i) AddBox(mesh, {-4.5f + i * 0.5f, 1, 0.6f}, glm::vec3(0.1f));
  return mesh;
}

std::set<std::tuple<float, float, float>> Corners(const Mesh& mesh) {
  std::set<std::tuple<float, float, float>> corners;
  for (const MeshVertex& v : mesh.vertices) corners.insert({v.position.x, v.position.y, v.position.z});
  return corners;
}

TEST(MeshDetailTest, TheCoarseLevelLeavesOutTheSmallPiecesAndKeepsTheBigOneWhole) {
  Mesh wall = StuddedWall(19);
  const std::vector<MeshDetailLevel> levels = BuildDetailLevels(wall);
  ASSERT_EQ(levels.size(), 1u);
  const Mesh& coarse = *levels[0].mesh;
  EXPECT_EQ(coarse.indices.size(), 36u);  // the wall's twelve triangles, every face of it
  Mesh bare = StuddedWall(0);
  EXPECT_EQ(Corners(coarse), Corners(bare));
  EXPECT_NEAR(levels[0].droppedRadius, glm::length(glm::vec3(0.1f)), 1e-4f);
}

TEST(MeshDetailTest, NoLevelWhenNothingWorthLeavingOutOrEverythingIsSmall) {
  struct Case {
    const char* what;
    Mesh mesh;
  };
  Mesh fewSmall;  // four big blocks and one stud: a fifth of the triangles
  for (int i = 0; i < 4; ++i) AddBox(fewSmall, {-3.75f + i * 2.5f, 1, 0}, {1.25f, 1, 0.5f});
  AddBox(fewSmall, {0, 1, 0.6f}, glm::vec3(0.1f));
  Mesh allSmall;
  for (int i = 0; i < 10; ++i) AddBox(allSmall, {float(i) * 3, 0, 0}, glm::vec3(0.1f));
  Case cases[] = {
      {"one solid piece", StuddedWall(0)},
      {"too few small triangles to pay for a level of their own", std::move(fewSmall)},
      {"only small pieces (the thing would vanish)", std::move(allSmall)},
      {"no triangles", Mesh()},
  };
  for (Case& c : cases) EXPECT_TRUE(BuildDetailLevels(c.mesh).empty()) << c.what;
}

TEST(MeshDetailTest, FarCopiesDrawTheCoarseLevelOnceTheStudsAreUnderAPixel) {
  Mesh wall = StuddedWall(19);
  const float pixelsPerUnitAtOne = 1080.0f / (2.0f * std::tan(glm::radians(30.0f)));
  const float studRadius = glm::length(glm::vec3(0.1f));
  const float onePixelAway = studRadius * pixelsPerUnitAtOne;  // the stud's radius is a pixel here
  const Mesh* coarse = wall.detailLevels()[0].mesh.get();
  struct Case {
    float distance, scale;
    bool coarse;
  };
  for (Case c : {Case{onePixelAway * 0.9f, 1, false}, Case{onePixelAway * 1.1f, 1, true},
                 Case{onePixelAway * 1.1f * 2, 2, true}, Case{onePixelAway * 0.9f * 2, 2, false},
                 Case{5, 1, false}})
    EXPECT_EQ(&MeshForDistance(wall, c.distance, c.scale, pixelsPerUnitAtOne) == coarse, c.coarse)
        << "distance " << c.distance << ", scale " << c.scale;
}

TEST(MeshDetailTest, AnEditedMeshGetsNewLevels) {
  Mesh wall = StuddedWall(19);
  ASSERT_EQ(wall.detailLevels().size(), 1u);
  wall = StuddedWall(0);
  wall.Touch();
  EXPECT_TRUE(wall.detailLevels().empty());
}

}  // namespace
}  // namespace engine::testing
