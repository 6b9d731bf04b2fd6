#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/render/FlatFaceWeld.h"
#include "engine/render/Mesh.h"

namespace engine::testing {
namespace {

// A box as the model tools write flat-shaded parts: every triangle has three corners of its own,
// and each face its own colour, so corners at one position carry three different colours.
Mesh UnsharedBox() {
  Mesh mesh;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  std::uint8_t shade = 40;
  for (int a = 0; a < 3; ++a)
    for (float sign : {-1.0f, 1.0f}) {
      const glm::vec3 n = axes[a] * sign, u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
      const glm::u8vec4 color(shade, 255 - shade, 128, 255);
      shade += 30;
      const glm::vec2 quad[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (int corner : {0, 1, 2, 0, 2, 3}) {
        mesh.indices.push_back(std::uint32_t(mesh.vertices.size()));
        mesh.vertices.push_back({n + u * quad[corner].x + v * quad[corner].y, n, color, quad[corner]});
      }
    }
  return mesh;
}

std::array<glm::vec3, 3> Positions(const Mesh& mesh, size_t triangle) {
  return {mesh.vertices[mesh.indices[triangle * 3]].position, mesh.vertices[mesh.indices[triangle * 3 + 1]].position,
          mesh.vertices[mesh.indices[triangle * 3 + 2]].position};
}

// Drawn lit per corner and handed on flat, a triangle takes its colour from its last corner: the
// welded box must draw the same triangles, wound the same way, each ending on its own face's
// normal and colour, while shading no more vertices than it has triangles.
TEST(FlatFaceWeldTest, EveryTriangleKeepsItsCornersWindingAndFaceOnFewerVertices) {
  const Mesh box = UnsharedBox();
  ASSERT_TRUE(box.facesAreUniform());
  const std::shared_ptr<Mesh> welded = WeldFlatFaces(box);
  const size_t triangles = box.indices.size() / 3;
  ASSERT_EQ(welded->indices.size(), box.indices.size());
  for (size_t t = 0; t < triangles; ++t) {
    const auto before = Positions(box, t), after = Positions(*welded, t);
    int rotation = -1;
    for (int r = 0; r < 3; ++r)
      if (after[0] == before[r] && after[1] == before[(r + 1) % 3] && after[2] == before[(r + 2) % 3]) rotation = r;
    EXPECT_GE(rotation, 0) << "triangle " << t << " lost a corner or turned over";
    const MeshVertex& face = box.vertices[box.indices[t * 3]];
    const MeshVertex& last = welded->vertices[welded->indices[t * 3 + 2]];
    EXPECT_EQ(last.normal, face.normal) << "triangle " << t;
    EXPECT_EQ(last.color, face.color) << "triangle " << t;
  }
  EXPECT_LE(welded->vertices.size(), triangles) << "against " << box.vertices.size() << " unwelded";
}

// Corners only share when the numbers are the very same: a position a rounding step away keeps
// its own vertex, or the two triangles would not meet where they were made to.
TEST(FlatFaceWeldTest, CornersANearMissApartStaySeparate) {
  Mesh mesh;
  const glm::vec3 up(0, 1, 0);
  const float nudged = std::nextafter(1.0f, 2.0f);
  mesh.vertices = {{{0, 0, 0}, up}, {{0, 0, 1}, up}, {{1, 0, 0}, up},
                   {{nudged, 0, 0}, up}, {{0, 0, 1}, up}, {{1, 0, 1}, up}};
  mesh.indices = {0, 1, 2, 3, 4, 5};
  const std::shared_ptr<Mesh> welded = WeldFlatFaces(mesh);
  EXPECT_EQ(welded->vertices.size(), 5u) << "(0,0,1) shared, x = 1 and its neighbour apart";
  int nudgedCorners = 0;
  for (const glm::vec3& p : Positions(*welded, 1)) nudgedCorners += p.x == nudged;
  EXPECT_EQ(nudgedCorners, 1);
}

TEST(FlatFaceWeldTest, TheMeshsWeldedCopyFollowsItsEdits) {
  Mesh box = UnsharedBox();
  const glm::u8vec4 first = box.flatWelded().vertices[box.flatWelded().indices[2]].color;
  for (int c = 0; c < 6; ++c) box.vertices[size_t(c)].color = glm::u8vec4(1, 2, 3, 255);
  box.Touch();
  const glm::u8vec4 edited = box.flatWelded().vertices[box.flatWelded().indices[2]].color;
  EXPECT_NE(first, edited);
  EXPECT_EQ(edited, glm::u8vec4(1, 2, 3, 255));
}

}  // namespace
}  // namespace engine::testing
