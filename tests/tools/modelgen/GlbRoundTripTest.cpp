// Models written by modelgen and read back by tinygltf (the game's loader): names, hierarchy,
// clips, and geometry that is flat-shaded with outward, unit-length normals.
#include "GlbWriter.h"
#include "RecipeCompiler.h"
#include "RecipeFixture.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <set>

namespace {

// One recipe that exercises every test below. The body's shapes stand at x = 0, 2, 4 and so on to
// 18, and their order matters: ClosedShapesFacesPointAwayFromTheirCentre relies on the box-like
// and round ones coming before x = 12. The clips move three channels between them: the body's
// scale and the rotation of each arm.
const char* const kRecipe = R"({
  "model": "toy",
  "materials": {"glass": {"color": "#a8ecff", "alpha": 0.35}},
  "parts": {
    "body": {"at": [0, 1, 0], "shapes": [
      {"type": "box", "size": [1, 1, 1]}, {"type": "bevelbox", "size": [1, 1, 1], "bevel": 0.1, "at": [2, 0, 0]},
      {"type": "cylinder", "radiusTop": 0.2, "at": [4, 0, 0]}, {"type": "cone", "at": [6, 0, 0]},
      {"type": "sphere", "at": [8, 0, 0]}, {"type": "icosphere", "detail": 2, "at": [10, 0, 0]},
      {"type": "torus", "at": [12, 0, 0]}, {"type": "star", "at": [14, 0, 0], "taper": 0.5},
      {"type": "extrude", "points": [[0, 0], [1, 0], [1, 1], [0.5, 0.3], [0, 1]], "at": [16, 0, 0]},
      {"type": "lathe", "profile": [[0, 0], [0.5, 0.1], [0.4, 0.8], [0, 1]], "at": [18, 0, 0]}
    ]},
    "armL": {"parent": "body", "at": [0.6, 0.2, 0], "rotate": [0, 0, 30], "shapes": [{"type": "box", "size": [0.6, 0.2, 0.2], "at": [0.3, 0, 0]}]},
    "armR": {"copyOf": "armL", "mirror": "x"},
    "bubble": {"scale": 0, "shapes": [{"type": "icosphere", "material": "glass"}]},
    "anchor": {"parent": "armL", "at": [0.6, 0, 0]}
  },
  "animations": {
    "idle": {"duration": 2, "loop": true, "tracks": [{"part": "body", "scale": {"wave": {"amplitude": [0.1, 0.1, 0.1]}}}]},
    "wave": {"duration": 1, "events": {"EnemyAttack": 0.3}, "tracks": [
      {"part": "armL", "rotate": {"keys": [[0, [0, 0, 0]], [0.5, [0, 0, 90]], [1, [0, 0, 0]]]}},
      {"part": "armR", "like": "armL", "mirror": "x"}]}
  }
})";

class GlbRoundTrip : public ::testing::Test {
 protected:
  // Takes the recipe all the way: file, compiler, encoder, then tinygltf from memory. The tests
  // look only at gltf_, so they see what survived the trip and not what the compiler meant. If
  // loading fails, the ASSERT also keeps the test body from running.
  void SetUp() override {
    const auto file = folder_.Write("toy.json", kRecipe);
    const auto bytes = modelgen::GlbWriter::Encode(modelgen::RecipeCompiler::Compile(file).model);
    std::string error, warning;
    tinygltf::TinyGLTF loader;
    ASSERT_TRUE(loader.LoadBinaryFromMemory(&gltf_, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size())))
        << error;
  }

  // Gives the index of the first node with that name, or -1. Tests must not index with the result
  // unless the node is known to exist.
  int Node(const std::string& name) const {
    for (std::size_t i = 0; i < gltf_.nodes.size(); ++i)
      if (gltf_.nodes[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // Copies an accessor's bytes straight into a vector of T. T must match the stored component type
  // and count exactly, and the elements must be tightly packed in buffer 0, since neither the type
  // nor a stride is looked at.
  template <typename T>
  std::vector<T> Read(int accessorIndex) const {
    const auto& accessor = gltf_.accessors[static_cast<std::size_t>(accessorIndex)];
    const auto& view = gltf_.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    std::vector<T> out(accessor.count);
    std::memcpy(out.data(), gltf_.buffers[0].data.data() + view.byteOffset + accessor.byteOffset, accessor.count * sizeof(T));
    return out;
  }

  RecipeFolder folder_;
  tinygltf::Model gltf_;
};

TEST_F(GlbRoundTrip, KeepsPartNamesAndHierarchy) {
  ASSERT_EQ(gltf_.scenes[0].nodes, std::vector<int>{0});
  EXPECT_EQ(gltf_.nodes[0].name, "toy");
  const int body = Node("body"), armL = Node("armL"), anchor = Node("anchor");
  ASSERT_GE(body, 0);
  ASSERT_GE(anchor, 0);
  // Sets make the checks independent of the order in which children are written.
  auto children = [&](int n) { return std::set<int>(gltf_.nodes[n].children.begin(), gltf_.nodes[n].children.end()); };
  EXPECT_TRUE(children(0).count(body));
  EXPECT_TRUE(children(0).count(Node("bubble")));
  EXPECT_TRUE(children(body).count(armL));
  EXPECT_TRUE(children(body).count(Node("armR")));
  EXPECT_TRUE(children(armL).count(anchor));
  EXPECT_EQ(gltf_.nodes[anchor].mesh, -1) << "a part without shapes is an empty marker";
  // The zeros must be written out: in glTF a node without a scale has a scale of one, and the
  // bubble would show at full size.
  EXPECT_EQ(gltf_.nodes[Node("bubble")].scale, (std::vector<double>{0, 0, 0}));
}

TEST_F(GlbRoundTrip, MirroredCopyIsTheMirrorImage) {
  const auto& left = gltf_.nodes[Node("armL")];
  const auto& right = gltf_.nodes[Node("armR")];
  // armL sits at x = 0.6 in the recipe, so armR must come out at -0.6.
  EXPECT_DOUBLE_EQ(right.translation[0], -left.translation[0]);
  const auto leftPositions = Read<glm::vec3>(gltf_.meshes[left.mesh].primitives[0].attributes.at("POSITION"));
  const auto rightPositions = Read<glm::vec3>(gltf_.meshes[right.mesh].primitives[0].attributes.at("POSITION"));
  ASSERT_EQ(leftPositions.size(), rightPositions.size());
  // Compares vertex i with vertex i, so the copy has to keep the vertex order as well as the
  // shape. Mirroring turns a triangle's winding round; EveryFaceHasItsOwnOutwardUnitNormal is the
  // test that notices if the indices do not follow.
  for (std::size_t i = 0; i < leftPositions.size(); ++i) EXPECT_FLOAT_EQ(rightPositions[i].x, -leftPositions[i].x);
  // The rotation mirrors too: 30 degrees about Z becomes -30.
  EXPECT_NEAR(right.rotation[2], -left.rotation[2], 1e-6);
}

TEST_F(GlbRoundTrip, EveryFaceHasItsOwnOutwardUnitNormal) {
  std::size_t triangles = 0;
  for (const auto& mesh : gltf_.meshes) {
    for (const auto& primitive : mesh.primitives) {
      const auto positions = Read<glm::vec3>(primitive.attributes.at("POSITION"));
      const auto normals = Read<glm::vec3>(primitive.attributes.at("NORMAL"));
      // Reading 16-bit values means the encoder must write its indices as unsigned shorts; any
      // other width would be misread here.
      const auto indices = Read<std::uint16_t>(primitive.indices);
      ASSERT_EQ(indices.size() % 3, 0u);
      for (std::size_t t = 0; t < indices.size(); t += 3, ++triangles) {
        const glm::vec3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
        // glTF front faces run counter-clockwise, and this product points out of them: (0,0,0),
        // (1,0,0), (0,1,0) gives (0,0,1).
        const glm::vec3 winding = glm::cross(b - a, c - a);
        // Must come before the normalize below, which would divide by zero on a degenerate
        // triangle.
        ASSERT_GT(glm::length(winding), 0.0f) << mesh.name << ": a zero-area triangle";
        for (int k = 0; k < 3; ++k) {
          const glm::vec3 n = normals[indices[t + k]];
          EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
          // Flat shading: each corner carries the face's own normal, which agrees with the winding.
          EXPECT_GT(glm::dot(glm::normalize(winding), n), 0.99f) << mesh.name << " triangle " << t / 3;
        }
      }
    }
  }
  // Keeps the loops above from passing on a model that came out nearly empty.
  EXPECT_GT(triangles, 500u);
}

TEST_F(GlbRoundTrip, ClosedShapesFacesPointAwayFromTheirCentre) {
  // The body's shapes stand 2 units apart along X, each centred on x = 2k in body space.
  const auto& body = gltf_.meshes[gltf_.nodes[Node("body")].mesh].primitives[0];
  const auto positions = Read<glm::vec3>(body.attributes.at("POSITION"));
  const auto normals = Read<glm::vec3>(body.attributes.at("NORMAL"));
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // Finds the shape a vertex belongs to by rounding to the nearest even x: 4.4 becomes 2 *
    // round(2.2) = 4. This holds while a shape reaches less than one unit to either side of its
    // centre.
    const float centreX = 2.0f * std::round(positions[i].x / 2.0f);
    if (centreX >= 12.0f) continue;  // torus, star, outlines and lathe are not star-shaped about the centre
    const glm::vec3 outward = positions[i] - glm::vec3(centreX, 0.0f, 0.0f);
    // For a shape that is convex about its centre, no face normal can point back towards it. The
    // small negative bound allows for rounding.
    EXPECT_GT(glm::dot(outward, normals[i]), -1e-4f) << "vertex " << i << " of shape at x=" << centreX;
  }
}

TEST_F(GlbRoundTrip, ClipsAnimateTheSamePartsAndKeepTheirExtras) {
  ASSERT_EQ(gltf_.animations.size(), 2u);
  std::set<std::pair<int, std::string>> first, second;
  // A channel is identified by its node and the property it drives, so the sets compare what moves
  // and ignore the keys.
  for (const auto& channel : gltf_.animations[0].channels) first.insert({channel.target_node, channel.target_path});
  for (const auto& channel : gltf_.animations[1].channels) second.insert({channel.target_node, channel.target_path});
  EXPECT_EQ(first, second) << "each clip sets every part that any clip moves";
  // The three are body scale, armL rotation and armR rotation. "idle" itself names only the body,
  // so its two arm channels must have been added; without them, a player that touches only the
  // channels in a clip would leave the arms where "wave" put them.
  EXPECT_EQ(first.size(), 3u);
  EXPECT_EQ(gltf_.animations[0].name, "idle");
  EXPECT_TRUE(gltf_.animations[0].extras.Get("loop").Get<bool>());
  EXPECT_DOUBLE_EQ(gltf_.animations[1].extras.Get("events").Get("EnemyAttack").GetNumberAsDouble(), 0.3);
}

TEST_F(GlbRoundTrip, BlendedMaterialKeepsItsAlpha) {
  const auto& glass = gltf_.materials[gltf_.meshes[gltf_.nodes[Node("bubble")].mesh].primitives[0].material];
  // The recipe gives only an alpha of 0.35 and no blend mode. glTF's default mode is opaque and
  // ignores alpha, so the mode must be written as well.
  EXPECT_EQ(glass.alphaMode, "BLEND");
  EXPECT_NEAR(glass.pbrMetallicRoughness.baseColorFactor[3], 0.35, 1e-6);
}

// Compiles and encodes the same file twice. Anything that differs between runs, such as a time
// stamp or an unordered walk, would break this if it reached the bytes.
TEST(GlbEncoding, IsByteForByteRepeatable) {
  RecipeFolder folder;
  const auto file = folder.Write("toy.json", kRecipe);
  EXPECT_EQ(modelgen::GlbWriter::Encode(modelgen::RecipeCompiler::Compile(file).model),
            modelgen::GlbWriter::Encode(modelgen::RecipeCompiler::Compile(file).model));
}

}  // namespace
