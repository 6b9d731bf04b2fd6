#pragma once
// A 3D model from a glTF 2.0 file (.glb or .gltf): a tree of named nodes with their rest poses,
// meshes of one material each, and the materials (base colour factor, optional base colour
// texture, vertex colours, emissive, alpha mode). Models are loaded once by resource path and
// shared. Geometry is used as the file stores it: +Y up, the model facing +Z.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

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

  // The model at resourcePath ("Models/Cactus/3.glb"; ".glb" is tried when the path has no
  // extension), shared. nullptr, with a warning once, when it is missing or broken.
  static std::shared_ptr<Model> Load(const std::string& resourcePath);
  // Parses a file directly; error says why on failure.
  static std::shared_ptr<Model> FromFile(const std::string& file, std::string& error);
  // Forgets every model nobody holds (scene change).
  static void ReleaseUnused();

  void ComputeBounds();

 private:
  Bounds bounds_;
};

}  // namespace engine
