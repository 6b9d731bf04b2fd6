/*
 * Turns a prefab file into a shared template: parse to a description, build it into a detached
 * tree, wrap the tree in a Prefab. LoadPrefab is the entry through the current engine's Resources.
 */
#include "engine/data/Prefab.h"

#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneFileParser.h"
#include "engine/platform/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Prefab::Prefab(std::unique_ptr<GameObject> root) : root_(std::move(root)) {}
Prefab::~Prefab() = default;

std::shared_ptr<const Prefab> Prefab::FromFile(const AssetFile& file, Resources& resources) {
  SceneFileParser parser(*resources.locator());
  std::string error;
  auto description = parser.ParsePrefab(file, error);
  if (!description) {
    log::Warn("prefab '{}' cannot be loaded: {}", file.path, error);
    return nullptr;
  }
  // A successful ParsePrefab leaves exactly one root in the description, so front() is valid here.
  auto roots = SceneBuilder(*description).Build();
  return std::make_shared<const Prefab>(std::move(roots.front()));
}

std::shared_ptr<const Prefab> LoadPrefab(std::string_view path) {
  return Engine::current().Get<Resources>().Load<Prefab>(path);
}

}  // namespace engine
