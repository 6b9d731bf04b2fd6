#pragma once
// Writes small glTF models with named nodes and animations, as the model generator does, so
// tests need no binary files in the tree.
#include <filesystem>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine::testing {

class GltfModelFile {
 public:
  GltfModelFile();
  ~GltfModelFile();

  // A node under the root node.
  int AddNode(const std::string& name);
  // One channel of an animation (created on first use): path is "translation", "rotation" or
  // "scale"; values hold 3 (or 4 for rotations, x y z w) numbers per key, three times as many
  // for "CUBICSPLINE".
  void AddChannel(const std::string& animation, int node, const std::string& path, const std::vector<float>& times,
                  const std::vector<float>& values, const std::string& interpolation = "LINEAR");
  // .glb writes the binary form, .gltf the text form with the buffer inside.
  void Write(const std::filesystem::path& file) const;

 private:
  int AddAccessor(const std::vector<float>& values, int type);
  tinygltf::Model* model_;
};

}  // namespace engine::testing
