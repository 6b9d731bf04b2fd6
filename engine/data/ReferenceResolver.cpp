/*
 * Follows a parsed path through the built tree. Walk picks the starting object from the scope and
 * steps part by part; Resolve then picks a component if the path asks for one. Failures come back
 * as nullptr with the reason in why, and nothing is changed.
 */
#include "engine/data/ReferenceResolver.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Built from the object upwards. For Time under HUD under Level, top = HUD gives "HUD/Time" and a
// null top gives "Level/HUD/Time".
std::string ReferenceResolver::PathFromTop(const GameObject& object, const GameObject* top) {
  std::string path = object.name;
  if (&object == top) return path;
  for (const GameObject* o = object.parent(); o; o = o->parent()) {
    path = o->name + "/" + path;
    if (o == top) break;
  }
  return path;
}

GameObject* ReferenceResolver::Walk(const ReferencePath& path, GameObject& holder, int scope,
                                    std::string& why) const {
  // A null top means scene scope, where an absolute path must first choose among the roots.
  GameObject* top = description_.scopes[scope].isPrefab ? scopeTops_[scope] : nullptr;
  GameObject* at = &holder;
  size_t first = 0;
  if (path.absolute && top) {
    at = top;
  } else if (path.absolute) {
    if (path.parts.empty()) {
      why = "\"/\" alone names no object in a scene; start with a root's name";
      return nullptr;
    }
    at = nullptr;
    for (auto& root : roots_)
      if (root->name == path.parts[0]) {
        at = root.get();
        break;
      }
    if (!at) {
      why = fmt::format("the file has no root object '{}'", path.parts[0]);
      return nullptr;
    }
    // The first part was used up choosing the root, so the walk goes on with the second.
    first = 1;
  }
  for (size_t i = first; i < path.parts.size(); ++i) {
    const std::string& part = path.parts[i];
    GameObject* next = part == "." ? at : part == ".." ? at->parent() : at->FindChild(part);
    // In a prefab, ".." is refused at the placed root even when that object has a parent in the
    // surrounding scene.
    if (!next || (part == ".." && top && at == top)) {
      why = part == ".." ? "it climbs above the top of its file" : fmt::format("'{}' has no child '{}'", at->name, part);
      return nullptr;
    }
    at = next;
  }
  if (top && at != top && !at->IsChildOf(*top)) {
    why = fmt::format("it points outside {}", description_.scopes[scope].file);
    return nullptr;
  }
  return at;
}

// An unknown type name and a known type that the object lacks give different reasons.
Object* ReferenceResolver::Resolve(const ReferencePath& path, GameObject& holder, int scope, std::string& why) const {
  GameObject* object = Walk(path, holder, scope, why);
  if (!object || path.component.empty()) return object;
  if (!ComponentRegistry::instance().Has(path.component)) {
    why = fmt::format("there is no component type {}", path.component);
    return nullptr;
  }
  Component* component = ComponentRegistry::instance().FirstNamed(*object, path.component);
  if (!component) why = fmt::format("'{}' has no {} component", object->name, path.component);
  return component;
}

}  // namespace engine
