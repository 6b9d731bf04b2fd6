/*
 * Sets fields of a component from a map of names to values, going through the component's own
 * Reflect. Apply wraps the map in a temporary writer and hands that to Reflect; each Field call
 * for a plain type then ends in Take, which looks the name up. Vector, quaternion, reference and
 * list fields are passed over and keep what they had.
 */
#pragma once
// Fills a component's fields by name, as a scene file would, for tests of what components do
// with their scene fields.
#include <map>
#include <string>
#include <variant>

#include "engine/scene/Component.h"

namespace engine::testing {

class FieldWriter final : public Reflector {
 public:
  using Value = std::variant<bool, int, float, double, std::string>;

  static void Apply(Component& component, std::map<std::string, Value> values) {
    FieldWriter writer(std::move(values));
    component.Reflect(writer);
  }

  void Field(const char* name, bool& v) override { Take(name, v); }
  void Field(const char* name, int& v) override { Take(name, v); }
  void Field(const char* name, float& v) override { Take(name, v); }
  void Field(const char* name, double& v) override { Take(name, v); }
  void Field(const char* name, std::string& v) override { Take(name, v); }
  void Field(const char*, glm::vec2&) override {}
  void Field(const char*, glm::vec3&) override {}
  void Field(const char*, glm::vec4&) override {}
  void Field(const char*, glm::quat&) override {}
  void RefField(const char*, AnyRef&, bool (*)(Object*), Object* (*)(Object*)) override {}
  void ListField(const char*, ListAccess&) override {}

 private:
  explicit FieldWriter(std::map<std::string, Value> values) : values_(std::move(values)) {}
  // The stored type must match exactly, with no conversion: an int 3 given for a float field
  // leaves it as it was, and so does a missing name.
  template <class T>
  void Take(const char* name, T& field) {
    auto it = values_.find(name);
    if (it != values_.end() && std::holds_alternative<T>(it->second)) field = std::get<T>(it->second);
  }
  std::map<std::string, Value> values_;
};

}  // namespace engine::testing
