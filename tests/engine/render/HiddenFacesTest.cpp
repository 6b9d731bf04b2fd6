#include <gtest/gtest.h>

#include "engine/render/HiddenFaces.h"
#include "engine/render/Mesh.h"

namespace engine::testing {
namespace {

// A box as the model tools write flat-shaded solids: every triangle with corners of its own.
void AddBox(Mesh& mesh, glm::vec3 center, glm::vec3 half) {
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const glm::vec2 quad[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int a = 0; a < 3; ++a)
    for (float sign : {-1.0f, 1.0f}) {
      const glm::vec3 n = axes[a] * sign, u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
      for (int corner : {0, 1, 2, 0, 2, 3}) {
        mesh.indices.push_back(std::uint32_t(mesh.vertices.size()));
        mesh.vertices.push_back({center + half * (n + u * quad[corner].x + v * quad[corner].y), n});
      }
    }
}

// Triangles of the mesh whose corners all lie below y.
size_t TrianglesBelow(const Mesh& mesh, float y) {
  size_t count = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    bool below = true;
    for (int c = 0; c < 3; ++c) below = below && mesh.vertices[mesh.indices[t + c]].position.y < y;
    count += below;
  }
  return count;
}

// A block with a stud sunk half into its top, as a hedge wears its row of balls: the stud's
// bottom face lies wholly inside the block and goes; its sides cross the block's top and stay,
// as does all of the block. A stud buried whole goes whole.
TEST(HiddenFacesTest, OnlyTrianglesWhollyInsideAnotherClosedSolidGo) {
  Mesh mesh;
  AddBox(mesh, {0, 1, 0}, {5, 1, 1});         // the block, its top at y = 2
  AddBox(mesh, {0, 2, 0}, glm::vec3(0.5f));   // half sunk
  AddBox(mesh, {3, 1, 0}, glm::vec3(0.25f));  // buried
  const auto kept = WithoutHiddenFaces(mesh);
  EXPECT_EQ(kept->indices.size() / 3, 12u + 10u) << "the block whole, the sunk stud without its bottom";
  EXPECT_EQ(TrianglesBelow(*kept, 2.0f), 2u) << "wholly below the block's top: only the block's own bottom";
}

// Only a closed convex piece is taken as a hiding place: a single ground quad hides nothing under
// it, and an L of two boxes joined at their corners into one piece is not convex, so what lies
// in it stays even where it could not be seen (the test would need more than face planes).
TEST(HiddenFacesTest, AnOpenOrHollowShapeHidesNothing) {
  Mesh ground;
  for (glm::vec3 p : {glm::vec3(-5, 0, -5), glm::vec3(-5, 0, 5), glm::vec3(5, 0, 5)}) ground.vertices.push_back({p});
  ground.indices = {0, 1, 2};
  AddBox(ground, {-2, -1, 2}, glm::vec3(0.5f));
  EXPECT_EQ(WithoutHiddenFaces(ground)->indices.size(), ground.indices.size());

  Mesh bent;
  AddBox(bent, {0, 0, 0}, {2, 0.5f, 0.5f});
  AddBox(bent, {1.5f, 0, 1}, glm::vec3(0.5f));  // shares corner positions with the first: one piece
  const size_t before = bent.indices.size();
  AddBox(bent, {1.5f, 0, 1}, glm::vec3(0.2f));  // inside the L's foot
  EXPECT_EQ(WithoutHiddenFaces(bent)->indices.size(), before + 36u);
}

}  // namespace
}  // namespace engine::testing
