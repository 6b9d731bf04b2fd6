#pragma once
// A 3D model from a glTF 2.0 file (.glb or .gltf): a tree of named nodes with their rest poses,
// meshes of one material each, and the materials (base colour factor, optional base colour
// texture, vertex colours, emissive, alpha mode). Models are loaded through Resources, once a
// scene by resource path, and shared. Geometry is used as the file stores it: +Y up, the model
// facing +Z.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/res/AssetFile.h"

namespace engine {

class Resources;

struct ModelPart {
  std::shared_ptr<Mesh> mesh;
  int material = 0;
};

// A node's local pose as the file gives it.
struct NodePose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

struct ModelNode {
  std::string name;
  std::string path;  // names from the model's top nodes down, "Body/Arm"
  int parent = -1;
  NodePose rest;
  glm::mat4 restLocal{1.0f};  // rest as a matrix
  std::vector<ModelPart> parts;
};

class Model {
 public:
  std::vector<ModelNode> nodes;  // parents before their children
  std::vector<Material> materials;

  // Bounds of every mesh at rest, in the model's space.
  Bounds bounds() const { return bounds_; }

  static constexpr const char* kResourceType = "Model";
  static inline const std::vector<std::string> kExtensions{".glb", ".gltf"};

  // The model at resourcePath from the running engine's Resources ("Models/Cactus/3"; .glb, then
  // .gltf, when the path has no extension), or a shape built in code ("Primitives/Cube", see
  // Primitives.h). nullptr for "", and with a warning when the file is missing or broken.
  static std::shared_ptr<const Model> Load(std::string_view resourcePath);
  // Its Resources loader; a warning names the file when it is not a model.
  static std::shared_ptr<const Model> FromFile(const AssetFile& file, Resources& resources);

  void ComputeBounds();

 private:
  Bounds bounds_;
};

}  // namespace engine
