#pragma once
// A template object tree to copy with GameObject::Instantiate: a prefab file, or (later) a model.
// The template itself is detached and never wakes: its components get no Awake, it is in no
// scene and Find does not see it. Copies are ordinary live objects.
//
//   if (auto enemy = engine::LoadPrefab("Prefabs/Enemy"))
//     GameObject::Instantiate(enemy->root(), spawnPoint);
//
// LoadPrefab goes through Resources, so the template is built once per scene from its file and
// released with the scene; copies already made are independent of it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/AssetFile.h"

namespace engine {

class GameObject;
class Resources;

class Prefab {
 public:
  explicit Prefab(std::unique_ptr<GameObject> root);
  ~Prefab();

  const GameObject& root() const { return *root_; }

  // The Resources loader for prefab files; a warning names the file when it cannot be read as a
  // prefab.
  static constexpr const char* kResourceType = "Prefab";
  static inline const std::vector<std::string> kExtensions{".json"};
  static std::shared_ptr<const Prefab> FromFile(const AssetFile& file, Resources& resources);

 private:
  std::unique_ptr<GameObject> root_;
};

// The template at a resource path ("Prefabs/Level"), from the current engine's Resources. Empty
// (with a developer warning, once per path) when the file is missing or is no prefab.
std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);

}  // namespace engine
