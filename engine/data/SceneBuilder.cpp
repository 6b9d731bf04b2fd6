/*
 * Builds in two passes over one description. Create makes the objects and components depth first,
 * noting each component in pending_ and each prefab's placed root in scopeTops_. FillFields then
 * uses both to set fields, as a reference may point to an object created later. Use a builder for
 * one Build, since pending_ and warnings_ are not cleared.
 */
#include "engine/data/SceneBuilder.h"

#include "engine/data/ComponentFieldReader.h"
#include "engine/data/ReferenceResolver.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::vector<std::unique_ptr<GameObject>> SceneBuilder::Build() {
  scopeTops_.assign(description_.scopes.size(), nullptr);
  std::vector<std::unique_ptr<GameObject>> roots;
  for (const ObjectDescription& d : description_.roots) {
    roots.push_back(GameObject::New(d.name));
    Create(d, *roots.back());
  }
  FillFields(roots);
  // Logged after FillFields because the field readers are given warnings_ too.
  for (const std::string& warning : description_.warnings) log::Warn("{}", warning);
  for (const std::string& warning : warnings_) log::Warn("{}", warning);
  return roots;
}

void SceneBuilder::Create(const ObjectDescription& d, GameObject& object) {
  object.tag = d.tag;
  object.layer = d.layer;
  object.SetActive(d.active);
  object.transform().localPosition = d.position;
  object.transform().localRotation = d.rotation;
  object.transform().localScale = d.scale;
  // One object can top several scopes, when a prefab's root is itself a placed prefab. This is set
  // before AddComponents, whose warnings look up the top through WhereIs.
  for (int scope : d.scopesRootedHere) scopeTops_[scope] = &object;
  AddComponents(d, object);
  for (const ObjectDescription& childDescription : d.children) {
    // The child is attached before it is filled, so its parent links already lead to the top when
    // WhereIs builds a path.
    object.AttachChild(GameObject::New(childDescription.name), false);
    Create(childDescription, *object.child(object.childCount() - 1));
  }
}

void SceneBuilder::AddComponents(const ObjectDescription& d, GameObject& object) {
  for (const ComponentDescription& c : d.components) {
    std::unique_ptr<Component> made = ComponentRegistry::instance().Create(c.type);
    if (!made) {
      warnings_.push_back(fmt::format("{}: unknown component type '{}'; left out", WhereIs(object, c.scope), c.type));
      continue;
    }
    made->SetEnabled(c.enabled);
    // Keeps a pointer into the description, which must stay alive and unchanged until FillFields
    // is done.
    pending_.push_back({object.AddComponent(std::move(made)), &c, &object});
  }
}

void SceneBuilder::FillFields(const std::vector<std::unique_ptr<GameObject>>& roots) {
  ReferenceResolver resolver(description_, roots, scopeTops_);
  ComponentFieldReader::Context context{description_, resolver, scopeTops_, warnings_};
  for (PendingFields& p : pending_) {
    ComponentFieldReader reader(*p.description, *p.holder, context);
    p.component->Reflect(reader);
    reader.WarnUnusedFields();
  }
}

std::string SceneBuilder::WhereIs(const GameObject& object, int scope) const {
  const FileScope& file = description_.scopes[scope];
  const GameObject* top = file.isPrefab ? scopeTops_[scope] : nullptr;
  return fmt::format("{}: '{}'", file.file, ReferenceResolver::PathFromTop(object, top));
}

}  // namespace engine
