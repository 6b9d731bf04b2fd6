/*
 * Takes ownership of object trees and ends them. Attach links a tree in, Wake starts it and Adopt
 * does both, so a caller with work to do in between calls the two itself.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyVersion.h"

namespace engine {

Scene::~Scene() { TearDownAll(); }

GameObject* Scene::Attach(std::unique_ptr<GameObject> tree, GameObject* parent) {
  GameObject* raw = tree.get();
  if (parent) {
    parent->AttachChild(std::move(tree), false);
  } else {
    raw->SetSceneRecursive(this);
    roots_.push_back(std::move(tree));
    HierarchyChanged();
  }
  return raw;
}

void Scene::Wake(GameObject& attached) { attached.Wake(attached.scene()); }

GameObject* Scene::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
  GameObject* raw = Attach(std::move(tree), parent);
  Wake(*raw);
  return raw;
}

void Scene::TearDownAll() {
  // Callbacks may create objects while the scene ends; keep ending until nothing is left.
  while (!roots_.empty()) {
    std::vector<std::unique_ptr<GameObject>> ending;
    // The swap leaves roots_ empty, so a root created during a TearDown lands there for the next
    // pass without disturbing this loop.
    ending.swap(roots_);
    for (auto& root : ending) root->TearDown();
    ending.clear();
  }
}

}  // namespace engine
