/*
 * Keeps two maps, from name to factory and from C++ type to name; CreateLike goes through both.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/GameObject.h"

namespace engine {

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Add(const std::string& name, std::type_index type,
                            std::function<std::unique_ptr<Component>()> make) {
  // Registering a name again replaces its factory. Registering a type under a second name changes
  // what NameOf reports, while the first name still creates it.
  byName_[name] = std::move(make);
  names_.insert_or_assign(type, name);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second();
}

std::unique_ptr<Component> ComponentRegistry::CreateLike(const Component& example) const {
  // This looks up the dynamic type exactly: an unregistered class derived from a registered one is
  // not found, rather than being created as its base.
  auto it = names_.find(typeid(example));
  return it == names_.end() ? nullptr : Create(it->second);
}

std::string ComponentRegistry::NameOf(const Component& component) const {
  auto it = names_.find(typeid(component));
  return it == names_.end() ? std::string() : it->second;
}

bool ComponentRegistry::Has(std::string_view name) const { return byName_.contains(name); }

Component* ComponentRegistry::FirstNamed(const GameObject& object, std::string_view name) const {
  for (auto& c : object.components())
    if (c->isAlive() && NameOf(*c) == name) return c.get();
  return nullptr;
}

}  // namespace engine
