/*
 * Searches object trees depth-first, testing a parent before its children. The two descendant
 * searches share one walk and differ only in their test, while the path search accepts active
 * objects only and walks the active and the persistent scene when the engine's own lookup finds
 * nothing.
 */
#include "game/core/SceneSearch.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {
namespace {

// The root itself is not tested, only what lies below it.
template <class Match>
engine::GameObject* FirstBelow(const engine::GameObject& root, const Match& match) {
  for (size_t i = 0; i < root.childCount(); ++i) {
    engine::GameObject* child = root.child(i);
    if (match(*child)) return child;
    if (engine::GameObject* found = FirstBelow(*child, match)) return found;
  }
  return nullptr;
}

engine::GameObject* PathBelow(engine::GameObject& object, std::string_view first, std::string_view rest) {
  // An inactive object ends the search of its whole subtree, since nothing below it can be active
  // in the hierarchy.
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name == first) {
    engine::GameObject* hit = object.FindChild(rest);
    // A matching name whose remaining path is absent or inactive does not end the search; a deeper
    // object of the same name may still fit.
    if (hit && hit->activeInHierarchy()) return hit;
  }
  for (size_t i = 0; i < object.childCount(); ++i)
    if (engine::GameObject* hit = PathBelow(*object.child(i), first, rest)) return hit;
  return nullptr;
}

}  // namespace

engine::GameObject* SceneSearch::DescendantNamed(const engine::GameObject& root, std::string_view name) {
  return FirstBelow(root, [name](const engine::GameObject& o) { return o.name == name; });
}

engine::GameObject* SceneSearch::DescendantTagged(const engine::GameObject& root, std::string_view tag) {
  return FirstBelow(root, [tag](const engine::GameObject& o) { return o.CompareTag(tag); });
}

engine::GameObject* SceneSearch::FindPath(std::string_view path) {
  if (engine::GameObject* found = engine::GameObject::Find(path)) return found;
  size_t slash = path.find('/');
  // Without a slash, or with a leading one, there is no first name to seek at depth.
  if (slash == std::string_view::npos || slash == 0) return nullptr;
  auto& scenes = engine::Engine::current().scenes();
  for (engine::Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()})
    for (auto& root : scene->roots())
      if (engine::GameObject* hit = PathBelow(*root, path.substr(0, slash), path.substr(slash + 1))) return hit;
  return nullptr;
}

}  // namespace game
