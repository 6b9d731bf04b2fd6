#pragma once
// Finding objects below a given one, inactive ones included: a model's node by name (the hero's
// "firePoint" and "shield" sit at some depth inside its skin model), an enemy's attack volume by
// tag.
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class SceneSearch {
 public:
  // The first descendant (depth-first, in sibling order) with that name; nullptr when none.
  static engine::GameObject* DescendantNamed(const engine::GameObject& root, std::string_view name);
  static engine::GameObject* DescendantTagged(const engine::GameObject& root, std::string_view tag);
  // An active object at a path such as "ForwardRocker/Core" in the loaded scenes, where the
  // path's first object may sit at any depth (a level's HUD lies inside the level's root).
  static engine::GameObject* FindPath(std::string_view path);
};

}  // namespace game
