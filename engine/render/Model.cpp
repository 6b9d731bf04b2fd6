/*
 * Finds models by resource path, reads them from glTF files and measures their rest-pose box. Load
 * serves built-in shapes itself and sends other paths to Resources, for which FromFile parses the
 * file and lets ReadGltf build the nodes.
 */
#include "engine/render/Model.h"

#include <tiny_gltf.h>

#include "engine/platform/Log.h"
#include "engine/render/GltfReader.h"
#include "engine/render/Primitives.h"
#include "engine/res/GltfFile.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"

namespace engine {

void Model::ComputeBounds() {
  std::vector<glm::mat4> world(nodes.size());
  bool any = false;
  for (size_t i = 0; i < nodes.size(); ++i) {
    // Relies on parents coming before children: the parent's world matrix must already be filled
    // in.
    world[i] = nodes[i].parent >= 0 ? world[nodes[i].parent] * nodes[i].restLocal : nodes[i].restLocal;
    for (const ModelPart& part : nodes[i].parts)
      for (const MeshVertex& v : part.mesh->vertices) {
        glm::vec3 p = glm::vec3(world[i] * glm::vec4(v.position, 1.0f));
        // The first vertex replaces the old box; with no vertices at all, the old box stays.
        if (!any) bounds_ = {p, p};
        bounds_.Encapsulate(p);
        any = true;
      }
  }
}

std::shared_ptr<const Model> Model::FromFile(const AssetFile& file, Resources& resources) {
  tinygltf::Model gltf;
  std::string error;
  std::shared_ptr<Model> model;
  // Both steps write to the same error, so the warning below carries the reason of whichever
  // failed.
  if (GltfFile::Parse(file, *resources.locator(), GltfFile::Images::Decode, gltf, error)) model = ReadGltf(gltf, error);
  if (!model) log::Warn("model '{}' cannot be read from {}: {}", file.path, file.file, error);
  return model;
}

std::shared_ptr<const Model> Model::Load(std::string_view resourcePath) {
  if (resourcePath.empty()) return nullptr;
  constexpr std::string_view kPrimitives = "Primitives/";
  // An unknown shape name falls through to Resources.
  if (resourcePath.starts_with(kPrimitives))
    if (auto primitive = Primitive(resourcePath.substr(kPrimitives.size()))) return primitive;
  return Engine::current().Get<Resources>().Load<Model>(resourcePath);
}

}  // namespace engine
