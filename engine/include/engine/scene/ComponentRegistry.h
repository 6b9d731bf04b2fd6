#pragma once
// The component types that scene files and copies can create, by name. Each type is registered
// once at start-up (RegisterEngineComponents, and the game's own list).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class ComponentRegistry {
 public:
  static ComponentRegistry& instance();

  template <class T>
  void Register(const std::string& name) {
    Add(name, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
  }
  void Add(const std::string& name, std::type_index type, std::function<std::unique_ptr<Component>()> make);

  // Empty when the name is unknown.
  std::unique_ptr<Component> Create(std::string_view name) const;
  std::unique_ptr<Component> CreateLike(const Component& example) const;
  // "" for unregistered types.
  std::string NameOf(const Component& component) const;
  bool Has(std::string_view name) const;
  // The first live component of object registered as name ("#Image" in a reference, a
  // button's binding); nullptr when it has none.
  Component* FirstNamed(const GameObject& object, std::string_view name) const;

 private:
  std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> byName_;
  std::map<std::type_index, std::string> names_;
};

}  // namespace engine
