/*
 * Turns live object trees into JSON by walking them depth first and leaving out values that equal
 * their defaults. Each object yields its own fields, its transform, its components and then its
 * children by recursion. Component fields come from Reflect, and a pointer met there goes through
 * ReferenceText and PathOf to become a path or null. PathOf checks against roots_, so the writer
 * must know all the trees of its file before the first object is written.
 */
#include "engine/data/SceneWriter.h"

#include <algorithm>

#include "engine/data/ComponentFieldWriter.h"
#include "engine/data/ReferenceResolver.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A slash separates the parts of a path and "#" starts the component type, so a name holding
// either would be split in the wrong place.
bool IsNameable(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/#") == std::string::npos;
}

// Whether a path part naming object finds it: it is the first of its siblings with its name.
bool IsFirstOfName(const GameObject& object, const std::vector<const GameObject*>& siblings) {
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto* s) { return s->name == object.name; });
  return it != siblings.end() && *it == &object;
}

std::vector<const GameObject*> ChildrenOf(const GameObject& parent) {
  std::vector<const GameObject*> out;
  for (size_t i = 0; i < parent.childCount(); ++i) out.push_back(parent.child(i));
  return out;
}

}  // namespace

Json SceneWriter::WriteScene(const std::vector<const GameObject*>& roots) {
  SceneWriter writer(roots, false);
  Json objects = Json::array();
  for (const GameObject* root : roots) objects.push_back(writer.WriteObject(*root));
  return Json{{"objects", std::move(objects)}};
}

Json SceneWriter::WritePrefab(const GameObject& root) { return SceneWriter({&root}, true).WriteObject(root); }

Json SceneWriter::WriteObject(const GameObject& object) const {
  Json out{{"name", object.name}};
  if (object.tag != GameObject::kUntagged) out["tag"] = object.tag;
  if (object.layer != 0) out["layer"] = object.layer;
  if (!object.activeSelf()) out["active"] = false;
  if (Json transform = WriteTransform(object); !transform.empty()) out["transform"] = std::move(transform);
  if (Json components = WriteComponents(object); !components.empty()) out["components"] = std::move(components);
  // Children that wait to be destroyed are dropped together with everything below them.
  Json children = Json::array();
  for (size_t i = 0; i < object.childCount(); ++i)
    if (!object.child(i)->isDestroyPending()) children.push_back(WriteObject(*object.child(i)));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

Json SceneWriter::WriteTransform(const GameObject& object) const {
  const Transform& t = object.transform();
  Json out = Json::object();
  if (t.localPosition != glm::vec3(0.0f)) out["position"] = json_value::Encode(t.localPosition);
  // The glm constructor takes w first, so the value compared with is the identity rotation.
  if (t.localRotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) out["rotation"] = json_value::Encode(EulerFromQuat(t.localRotation));
  if (t.localScale != glm::vec3(1.0f)) out["scale"] = json_value::Encode(t.localScale);
  return out;
}

Json SceneWriter::WriteComponents(const GameObject& object) const {
  Json out = Json::object();
  for (auto& c : object.components()) {
    if (!c->isAlive()) continue;
    std::string type = ComponentRegistry::instance().NameOf(*c);
    if (type.empty()) {
      log::Warn("writing '{}': component type {} is not registered and was left out", object.name, typeid(*c).name());
      continue;
    }
    Json fields = Json::object();
    if (!c->enabled()) fields["enabled"] = false;
    ComponentFieldWriter writer(fields, [&](Object* target, const char* field) {
      return ReferenceText(target, *c, field);
    });
    c->Reflect(writer);
    // The first component of a type is stored as a plain object, the second turns the entry into
    // an array, and later ones are appended: the entry goes from a to [a, b] to [a, b, c].
    if (!out.contains(type)) out[type] = std::move(fields);
    else if (out[type].is_array()) out[type].push_back(std::move(fields));
    else out[type] = Json::array({std::move(out[type]), std::move(fields)});
  }
  return out;
}

Json SceneWriter::ReferenceText(Object* target, const Component& holder, const char* field) const {
  // An empty reference is written as null without a warning; only a target that cannot be named
  // logs one.
  if (!target) return nullptr;
  auto* component = dynamic_cast<Component*>(target);
  const GameObject& object = component ? component->gameObject() : *static_cast<GameObject*>(target);
  std::string path;
  bool nameable = PathOf(object, path);
  if (nameable && component) {
    std::string type = ComponentRegistry::instance().NameOf(*component);
    nameable = !type.empty() && ComponentRegistry::instance().FirstNamed(object, type) == component;
    path += "#" + type;
  }
  if (nameable) return path;
  log::Warn("writing '{}' {}.{}: no path in the written file reaches its target '{}'; written as null",
            ReferenceResolver::PathFromTop(holder.gameObject(), nullptr), ComponentRegistry::instance().NameOf(holder),
            field, object.name);
  return nullptr;
}

// Climbs from the target to the top, then builds the path downwards. For a target Gun under Enemy,
// a scene gives "/Enemy/Gun", while a prefab rooted at Enemy gives "/Gun", and "/" for Enemy
// itself. The path is only meaningful when this returns true.
bool SceneWriter::PathOf(const GameObject& target, std::string& path) const {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &target; o; o = o->parent()) {
    chain.push_back(o);
    // A prefab's root may have a parent in the live scene; the climb stops at the root because
    // nothing above it is written.
    if (isPrefab_ && o == roots_.front()) break;
  }
  const GameObject* top = chain.back();
  if (std::find(roots_.begin(), roots_.end(), top) == roots_.end()) return false;
  if (isPrefab_) chain.pop_back();  // the prefab's root is the "/" itself
  else if (!IsNameable(top->name) || !IsFirstOfName(*top, roots_)) return false;
  path.clear();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const GameObject* o = *it;
    if (o != top && (!IsNameable(o->name) || !IsFirstOfName(*o, ChildrenOf(*o->parent())))) return false;
    path.append("/").append(o->name);
  }
  if (path.empty()) path.push_back('/');
  return true;
}

}  // namespace engine
