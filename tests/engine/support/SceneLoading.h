#pragma once
// Loads a scene file through the engine's own scene manager, as the game does, and finds objects
// in it by path whether they are active or not.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/JsonSceneSource.h"
#include "engine/res/AssetLocator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace test_support {

inline std::shared_ptr<const engine::AssetLocator> DataFixtures() {
  return engine::AssetLocator::FromFolders({PRICKLY_TEST_FIXTURES "/data"});
}

// Activates scenes/<name>.json at the next frame; the result tells whether it loaded.
inline bool LoadNow(engine::Engine& e, std::shared_ptr<const engine::AssetLocator> files, const std::string& name) {
  auto& scenes = e.scenes();
  scenes.SetBuildList({name});
  scenes.SetSource(std::make_shared<engine::JsonSceneSource>(std::move(files)));
  auto op = scenes.LoadScene(name);
  e.Frame(1.0 / 60);
  return op->isDone() && !op->failed();
}

// "Root/Child/Leaf" in the active scene, inactive objects included.
inline engine::GameObject* At(engine::Engine& e, const std::string& path) {
  size_t slash = path.find('/');
  std::string root = path.substr(0, slash);
  for (auto& r : e.scenes().activeScene().roots())
    if (r->name == root) return slash == std::string::npos ? r.get() : r->FindChild(path.substr(slash + 1));
  return nullptr;
}

template <class T>
T* ComponentAt(engine::Engine& e, const std::string& path, size_t index = 0) {
  engine::GameObject* o = At(e, path);
  if (!o) return nullptr;
  auto all = o->GetComponents<T>();
  return index < all.size() ? all[index] : nullptr;
}

}  // namespace test_support
