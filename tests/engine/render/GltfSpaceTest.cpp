// glTF files are right-handed and the engine is left-handed: a model comes in mirrored in X, so
// what a file puts on a model's left stays on its left, and every face still looks outwards (its
// winding agrees with its normal, which the renderer's culling and lighting both rely on).
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tests/engine/support/MemoryAssetSource.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/res/GltfSpace.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"

namespace engine::testing {
namespace {

constexpr float kTolerance = 1e-5f;

// One triangle at x = 1 facing +X, with its normals, drawn without indices.
constexpr const char* kPanel = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Panel", "mesh": 0}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}}]}],
  "buffers": [{"byteLength": 72, "uri": "data:application/octet-stream;base64,AACAPwAAAAAAAAAAAACAPwAAgD8AAAAAAACAPwAAAAAAAIA/AACAPwAAAAAAAAAAAACAPwAAAAAAAAAAAACAPwAAAAAAAAAA"}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 36}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [1, 0, 0], "max": [1, 1, 1]},
    {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"}
  ]
})";

TEST(GltfSpaceTest, AMeshComesInMirroredInXAndStillFacesOutwards) {
  Engine engine;
  engine.Get<Resources>().SetLocator(test_support::MemoryFiles({{"Models/Panel.gltf", kPanel}}));
  auto model = Model::Load("Models/Panel");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->nodes.size(), 1u);
  ASSERT_EQ(model->nodes[0].parts.size(), 1u);
  const Mesh& mesh = *model->nodes[0].parts[0].mesh;
  ASSERT_EQ(mesh.indices.size(), 3u);
  for (const MeshVertex& v : mesh.vertices) {
    EXPECT_NEAR(v.position.x, -1.0f, kTolerance);
    EXPECT_NEAR(glm::distance(v.normal, glm::vec3(-1, 0, 0)), 0.0f, kTolerance);
  }
  const glm::vec3 a = mesh.vertices[mesh.indices[0]].position, b = mesh.vertices[mesh.indices[1]].position,
                  c = mesh.vertices[mesh.indices[2]].position;
  const glm::vec3 facing = glm::normalize(glm::cross(b - a, c - a));
  EXPECT_NEAR(glm::distance(facing, glm::vec3(-1, 0, 0)), 0.0f, kTolerance) << "the winding turned round with the mirror";
}

TEST(GltfSpaceTest, MirroredNodeTransformsComposeLikeTheFilesOwn) {
  // A chain of parent and child, each turned and moved, maps a point as the mirror of the
  // file's chain would.
  const glm::quat turn = glm::angleAxis(glm::radians(35.0f), glm::normalize(glm::vec3(1, 2, -0.5f)));
  const glm::mat4 parent = glm::translate(glm::mat4(1), glm::vec3(1, 2, 3)) * glm::mat4_cast(turn);
  const glm::mat4 child = glm::translate(glm::mat4(1), glm::vec3(-0.5f, 0.25f, 2)) * glm::mat4_cast(glm::inverse(turn));
  const glm::vec3 point(0.3f, -0.7f, 1.1f);
  const glm::vec3 inFile = glm::vec3(parent * child * glm::vec4(point, 1));
  const glm::vec3 inEngine =
      glm::vec3(GltfSpace::Matrix(parent) * GltfSpace::Matrix(child) * glm::vec4(GltfSpace::Vector(point), 1));
  EXPECT_NEAR(glm::distance(inEngine, GltfSpace::Vector(inFile)), 0.0f, kTolerance);

  // A rotation read as a quaternion agrees with the mirrored matrix.
  const glm::mat4 fromQuaternion = glm::mat4_cast(GltfSpace::Rotation(turn));
  const glm::mat4 fromMatrix = GltfSpace::Matrix(glm::mat4_cast(turn));
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(fromQuaternion[c][r], fromMatrix[c][r], kTolerance);
}

}  // namespace
}  // namespace engine::testing
