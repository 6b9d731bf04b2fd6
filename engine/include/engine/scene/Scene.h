#pragma once
// A loaded scene: its name, its build index (-1 when it has none) and its root objects in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  std::vector<std::unique_ptr<GameObject>>& rootStorage() { return roots_; }

  // Takes a detached tree as a new root (or as the last child of parent, which must be live) and
  // wakes it: Awake and OnEnable for every component of its active objects, in tree order.
  GameObject* Adopt(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
  // The same in two steps, for callers that place the tree before it wakes.
  GameObject* Attach(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
  void Wake(GameObject& attached);

  // Ends every object of the scene now (OnDisable, OnDestroy) and frees them.
  void TearDownAll();

 private:
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
