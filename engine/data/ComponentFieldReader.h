#pragma once
// Fills one component's fields from its description, through the component's Reflect. A value of
// the wrong kind, a reference that names nothing, or a key that names no field leaves the field at
// its default and adds a warning naming the file, the object, the component and the field.
// References are resolved as they are read, so the whole tree must exist first.
#include <set>
#include <string>
#include <vector>

#include "engine/data/JsonValue.h"
#include "engine/data/ReferenceResolver.h"
#include "engine/data/SceneDescription.h"
#include "engine/scene/Reflector.h"

namespace engine {

class GameObject;

class ComponentFieldReader final : public Reflector {
 public:
  struct Context {
    const SceneDescription& description;
    const ReferenceResolver& resolver;
    const std::vector<GameObject*>& scopeTops;
    std::vector<std::string>& warnings;
  };

  ComponentFieldReader(const ComponentDescription& component, GameObject& holder, const Context& context)
      : component_(component), holder_(holder), context_(context) {}

  void Field(const char* name, bool& v) override { ReadValue(name, v); }
  void Field(const char* name, int& v) override { ReadValue(name, v); }
  void Field(const char* name, float& v) override { ReadValue(name, v); }
  void Field(const char* name, double& v) override { ReadValue(name, v); }
  void Field(const char* name, std::string& v) override { ReadValue(name, v); }
  void Field(const char* name, glm::vec2& v) override { ReadValue(name, v); }
  void Field(const char* name, glm::vec3& v) override { ReadValue(name, v); }
  void Field(const char* name, glm::vec4& v) override { ReadValue(name, v); }
  void Field(const char* name, glm::quat& v) override { ReadValue(name, v); }
  void RefField(const char* name, AnyRef& ref, bool (*accepts)(Object*), Object* (*resolve)(Object*)) override;
  void ListField(const char* name, ListAccess& list) override;
  void OperationField(const char* name, const engine::Operation&) override { operations_.insert(name); }
  void OperationField(const char* name, const engine::BoolOperation&) override { operations_.insert(name); }

  // After Reflect: a warning for every key of the description that Reflect did not list.
  void WarnUnusedFields();

 private:
  // The value a Field call reads: a field of the description, or the list element being visited.
  struct Slot {
    const Json* value;
    std::string label;  // "speed", "waypoints[2]"
    int scope;
  };

  template <class T>
  void ReadValue(const char* name, T& out) {
    Slot slot;
    if (!Take(name, slot)) return;
    if (!json_value::Decode(*slot.value, out))
      Warn(slot, fmt::format("expected {}, found {}; keeps its default", json_value::Expected(out),
                             json_value::Describe(*slot.value)));
  }
  bool Take(const char* name, Slot& slot);
  void Warn(const Slot& slot, const std::string& problem);

  const ComponentDescription& component_;
  GameObject& holder_;
  const Context& context_;
  std::vector<Slot> elements_;  // innermost list element last
  std::set<std::string> used_;
  std::set<std::string> listed_;
  std::set<std::string> operations_;
};

}  // namespace engine
