#pragma once
// Turns a parsed glTF document into a Model.
#include <memory>
#include <string>

namespace tinygltf {
class Model;
}

namespace engine {

class Model;

std::shared_ptr<Model> ReadGltf(const tinygltf::Model& gltf, std::string& error);

}  // namespace engine
