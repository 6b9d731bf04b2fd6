#pragma once
// Writes object trees as scene or prefab files that SceneFileParser reads back to the same
// objects: every field Reflect lists, transforms with Euler degrees, and references as paths from
// the top of the written file. A reference that no path can name (its target lies outside the
// written trees, or an object on the way shares its name with an earlier sibling, or the
// component is not the first of its type) is written as null, with a developer warning.
// Components of one type are grouped under that type's first place on the object.
#include <string>
#include <vector>

#include "engine/data/JsonValue.h"

namespace engine {

class GameObject;
class Component;
class Object;

class SceneWriter {
 public:
  static Json WriteScene(const std::vector<const GameObject*>& roots);
  static Json WritePrefab(const GameObject& root);

 private:
  SceneWriter(std::vector<const GameObject*> roots, bool isPrefab) : roots_(std::move(roots)), isPrefab_(isPrefab) {}

  Json WriteObject(const GameObject& object) const;
  Json WriteTransform(const GameObject& object) const;
  Json WriteComponents(const GameObject& object) const;
  Json ReferenceText(Object* target, const Component& holder, const char* field) const;
  bool PathOf(const GameObject& target, std::string& path) const;

  std::vector<const GameObject*> roots_;
  bool isPrefab_;
};

}  // namespace engine
