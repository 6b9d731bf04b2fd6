#pragma once
// The in-memory form of one generated model: what the glTF writer stores and the tests inspect.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace modelgen {

struct Material {
  std::string name;
  glm::vec4 baseColor{1.0f};  // linear RGB, alpha
  glm::vec3 emissive{0.0f};   // linear RGB
  bool isBlended = false;
  bool isDoubleSided = false;
};

// Flat-shaded triangles of one material: every face owns its vertices, so normals are per face.
struct MeshPrimitive {
  int material = 0;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::u8vec4> colors;  // linear RGBA, normalised bytes
  std::vector<std::uint16_t> indices;
};

struct Pose {
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

struct ModelNode {
  std::string name;
  int parent = -1;  // -1 for the root
  Pose pose;
  std::vector<MeshPrimitive> primitives;  // empty for marker nodes
};

enum class Channel { Translation, Rotation, Scale };

struct AnimationTrack {
  int node = 0;
  Channel channel = Channel::Translation;
  std::vector<float> times;
  std::vector<glm::vec4> values;  // xyz for translation and scale, xyzw quaternion for rotation
};

struct AnimationClip {
  std::string name;
  std::vector<AnimationTrack> tracks;
  nlohmann::ordered_json extras;  // loop flag and named event times, for the animator's data
};

struct Model {
  std::vector<ModelNode> nodes;  // nodes[0] is the root; parents always come before children
  std::vector<Material> materials;
  std::vector<AnimationClip> clips;
};

}  // namespace modelgen
