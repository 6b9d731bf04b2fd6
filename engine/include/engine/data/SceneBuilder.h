#pragma once
// Builds engine objects from a description, on the main thread. The objects stay detached (no
// Awake yet): first every object and component is created, then every field is filled and every
// reference resolved, so when the caller hands the trees to a scene each Awake sees its
// references wired. Warnings of the description and of the build are logged here.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/SceneDescription.h"

namespace engine {

class Component;
class GameObject;

class SceneBuilder {
 public:
  explicit SceneBuilder(const SceneDescription& description) : description_(description) {}

  // One detached tree per root of the description, in order.
  std::vector<std::unique_ptr<GameObject>> Build();

 private:
  struct PendingFields {
    Component* component;
    const ComponentDescription* description;
    GameObject* holder;
  };

  void Create(const ObjectDescription& d, GameObject& object);
  void AddComponents(const ObjectDescription& d, GameObject& object);
  void FillFields(const std::vector<std::unique_ptr<GameObject>>& roots);
  std::string WhereIs(const GameObject& object, int scope) const;

  const SceneDescription& description_;
  std::vector<GameObject*> scopeTops_;
  std::vector<PendingFields> pending_;
  std::vector<std::string> warnings_;
};

}  // namespace engine
