#include "engine/render/Model.h"

#include <tiny_gltf.h>

#include <map>
#include <set>

#include "engine/platform/Log.h"
#include "engine/render/AssetPath.h"
#include "engine/render/GltfReader.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Model>>& Cache() {
  static std::map<std::string, std::shared_ptr<Model>> cache;
  return cache;
}

std::set<std::string>& Failed() {
  static std::set<std::string> failed;
  return failed;
}

}  // namespace

void Model::ComputeBounds() {
  std::vector<glm::mat4> world(nodes.size());
  bool any = false;
  for (size_t i = 0; i < nodes.size(); ++i) {
    world[i] = nodes[i].parent >= 0 ? world[nodes[i].parent] * nodes[i].restLocal : nodes[i].restLocal;
    for (const ModelPart& part : nodes[i].parts)
      for (const MeshVertex& v : part.mesh->vertices) {
        glm::vec3 p = glm::vec3(world[i] * glm::vec4(v.position, 1.0f));
        if (!any) bounds_ = {p, p};
        bounds_.Encapsulate(p);
        any = true;
      }
  }
}

std::shared_ptr<Model> Model::FromFile(const std::string& file, std::string& error) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model gltf;
  std::string warning;
  bool binary = file.size() >= 4 && file.compare(file.size() - 4, 4, ".glb") == 0;
  bool ok = binary ? loader.LoadBinaryFromFile(&gltf, &error, &warning, file)
                   : loader.LoadASCIIFromFile(&gltf, &error, &warning, file);
  if (!ok) {
    if (error.empty()) error = "cannot parse";
    return nullptr;
  }
  return ReadGltf(gltf, error);
}

std::shared_ptr<Model> Model::Load(const std::string& resourcePath) {
  if (resourcePath.empty()) return nullptr;
  if (auto it = Cache().find(resourcePath); it != Cache().end()) return it->second;
  if (Failed().contains(resourcePath)) return nullptr;
  constexpr std::string_view kPrimitives = "Primitives/";
  if (resourcePath.starts_with(kPrimitives)) {
    if (auto primitive = MakePrimitive(std::string_view(resourcePath).substr(kPrimitives.size())))
      return Cache()[resourcePath] = primitive;
  }
  std::filesystem::path file = ResolveAssetPath(resourcePath, {".glb", ".gltf", ""});
  std::string error = file.empty() ? "no such file" : "";
  std::shared_ptr<Model> model = file.empty() ? nullptr : FromFile(file.string(), error);
  if (!model) {
    log::Warn("model '{}': {}", resourcePath, error);
    Failed().insert(resourcePath);
    return nullptr;
  }
  Cache()[resourcePath] = model;
  return model;
}

void Model::ReleaseUnused() {
  std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
  Failed().clear();
}

}  // namespace engine
