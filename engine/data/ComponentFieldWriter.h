#pragma once
// Writes one component's fields, as its Reflect lists them, into a JSON object in the form the
// scene reader takes back. References become texts through the path function the caller gives
// (null for an empty reference).
#include <functional>
#include <vector>

#include "engine/data/JsonValue.h"
#include "engine/scene/Reflector.h"

namespace engine {

class ComponentFieldWriter final : public Reflector {
 public:
  using ReferenceText = std::function<Json(Object* target, const char* field)>;

  ComponentFieldWriter(Json& out, ReferenceText referenceText) : out_(out), referenceText_(std::move(referenceText)) {}

  void Field(const char* name, bool& v) override { Put(name, json_value::Encode(v)); }
  void Field(const char* name, int& v) override { Put(name, json_value::Encode(v)); }
  void Field(const char* name, float& v) override { Put(name, json_value::Encode(v)); }
  void Field(const char* name, double& v) override { Put(name, json_value::Encode(v)); }
  void Field(const char* name, std::string& v) override { Put(name, json_value::Encode(v)); }
  void Field(const char* name, glm::vec2& v) override { Put(name, json_value::Encode(v)); }
  void Field(const char* name, glm::vec3& v) override { Put(name, json_value::Encode(v)); }
  void Field(const char* name, glm::vec4& v) override { Put(name, json_value::Encode(v)); }
  void Field(const char* name, glm::quat& v) override { Put(name, json_value::Encode(v)); }
  void RefField(const char* name, AnyRef& ref, bool (*)(Object*), Object* (*)(Object*)) override {
    Put(name, referenceText_(ref.getObject(), name));
  }
  void ListField(const char* name, ListAccess& list) override;

 private:
  void Put(const char* name, Json value);

  Json& out_;
  ReferenceText referenceText_;
  std::vector<Json> lists_;  // the arrays being filled, innermost last
};

}  // namespace engine
