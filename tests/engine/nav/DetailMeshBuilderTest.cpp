/*
 * Builds one detail mesh with Recast's rcBuildPolyMeshDetail and again with BuildDetailMesh on
 * several thread counts, and demands the same bytes each time. The fixture runs Recast's stages in
 * order, from solid boxes through heightfield, regions and contours to the polygon mesh, each
 * stage reading what the one before it made. Only the compact heightfield and the polygon mesh are
 * kept for the test, since both builders take these two as input.
 */
#include <cstring>
#include <vector>

#include <Recast.h>
#include <gtest/gtest.h>

#include "engine/nav/DetailMeshBuilder.h"
#include "engine/nav/NavBakeInput.h"
#include "engine/nav/SolidBoxRasterizer.h"

namespace engine::testing {
namespace {

// A 60 x 60 floor with a grid of pillars and a few raised platforms, through Recast up to the
// polygon mesh: enough polygons that the detail mesh is built in several runs.
class DetailMeshBuilderTest : public ::testing::Test {
 protected:
  rcContext context{false};
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcPolyMesh* polys = rcAllocPolyMesh();

  void SetUp() override {
    // Boxes are centre, rotation and half sizes: centre y -1 with half height 1 puts the floor's
    // top at y = 0.
    std::vector<NavSolidBox> boxes{{{0, -1, 0}, glm::mat3(1.0f), {30, 1, 30}}};
    for (int x = -25; x <= 25; x += 5)
      for (int z = -25; z <= 25; z += 5) boxes.push_back({{float(x), 1, float(z)}, glm::mat3(1.0f), {0.5f, 1, 0.5f}});
    boxes.push_back({{10, 0.2f, 12}, glm::mat3(1.0f), {4, 0.2f, 3}});
    float bmin[3] = {-30, -2, -30}, bmax[3] = {30, 3, 30};
    int width, height;
    // 60 units at a cell size of 0.3 give a grid of 200 x 200 cells.
    rcCalcGridSize(bmin, bmax, 0.3f, &width, &height);
    rcHeightfield* solid = rcAllocHeightfield();
    ASSERT_TRUE(rcCreateHeightfield(&context, *solid, width, height, bmin, bmax, 0.3f, 0.2f));
    for (const NavSolidBox& b : boxes) ASSERT_TRUE(RasterizeSolidBox(context, *solid, b, 45, 4));
    ASSERT_TRUE(rcBuildCompactHeightfield(&context, 10, 4, *solid, *compact));
    // The compact heightfield holds its own data, so the solid one can go.
    rcFreeHeightField(solid);
    ASSERT_TRUE(rcErodeWalkableArea(&context, 2, *compact));
    // rcBuildRegions reads the distance field, so this must come first, and after the erosion that
    // changes the walkable cells.
    ASSERT_TRUE(rcBuildDistanceField(&context, *compact));
    ASSERT_TRUE(rcBuildRegions(&context, *compact, 0, 8, 20));
    rcContourSet* contours = rcAllocContourSet();
    ASSERT_TRUE(rcBuildContours(&context, *compact, 1.3f, 40, *contours));
    ASSERT_TRUE(rcBuildPolyMesh(&context, *contours, 6, *polys));
    rcFreeContourSet(contours);
    // Guards the test's purpose: with few polygons the work might not be split into several runs.
    ASSERT_GT(polys->npolys, 200);
  }
  void TearDown() override {
    rcFreeCompactHeightfield(compact);
    rcFreePolyMesh(polys);
  }
};

// The counts are compared first, and && stops at a difference, so memcmp reads only as much as
// both meshes hold. A mesh entry is four unsigned ints, a vertex three floats, a triangle four
// bytes.
bool Same(const rcPolyMeshDetail& a, const rcPolyMeshDetail& b) {
  return a.nmeshes == b.nmeshes && a.nverts == b.nverts && a.ntris == b.ntris &&
         std::memcmp(a.meshes, b.meshes, sizeof(unsigned) * 4 * a.nmeshes) == 0 &&
         std::memcmp(a.verts, b.verts, sizeof(float) * 3 * a.nverts) == 0 &&
         std::memcmp(a.tris, b.tris, 4 * a.ntris) == 0;
}

TEST_F(DetailMeshBuilderTest, RunsOnThreadsMakeTheMeshOneCallMakes) {
  rcPolyMeshDetail* reference = rcAllocPolyMeshDetail();
  ASSERT_TRUE(rcBuildPolyMeshDetail(&context, *polys, *compact, 1.8f, 0.2f, *reference));
  for (unsigned threads : {1u, 2u, 3u, 8u}) {
    SCOPED_TRACE(threads);
    rcPolyMeshDetail* built = rcAllocPolyMeshDetail();
    ASSERT_TRUE(BuildDetailMesh(*polys, *compact, 1.8f, 0.2f, *built, threads));
    EXPECT_TRUE(Same(*reference, *built));
    rcFreePolyMeshDetail(built);
  }
  rcFreePolyMeshDetail(reference);
}

}  // namespace
}  // namespace engine::testing
