#include "engine/data/Operations.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Walks a component's Reflect and keeps the operations of one name; fields are skipped.
class OperationCollector final : public Reflector {
 public:
  explicit OperationCollector(std::string_view wanted) : wanted_(wanted) {}

  void Field(const char*, bool&) override {}
  void Field(const char*, int&) override {}
  void Field(const char*, float&) override {}
  void Field(const char*, double&) override {}
  void Field(const char*, std::string&) override {}
  void Field(const char*, glm::vec2&) override {}
  void Field(const char*, glm::vec3&) override {}
  void Field(const char*, glm::vec4&) override {}
  void Field(const char*, glm::quat&) override {}
  void RefField(const char*, AnyRef&, bool (*)(Object*), Object* (*)(Object*)) override {}
  void ListField(const char*, ListAccess&) override {}
  void OperationField(const char* name, const engine::Operation& op) override {
    if (name == wanted_ && !plain) plain = op;
  }
  void OperationField(const char* name, const engine::BoolOperation& op) override {
    if (name == wanted_ && !withState) withState = op;
  }

  engine::Operation plain;
  engine::BoolOperation withState;

 private:
  std::string_view wanted_;
};

template <class Pick>
auto Find(GameObject& object, std::string_view componentType, std::string_view operation, Pick pick)
    -> decltype(pick(std::declval<OperationCollector&>(), AnyRef())) {
  const ComponentRegistry& registry = ComponentRegistry::instance();
  for (auto& c : object.components()) {
    if (!c->isAlive() || (!componentType.empty() && registry.NameOf(*c) != componentType)) continue;
    OperationCollector collector(operation);
    c->Reflect(collector);
    if (auto found = pick(collector, AnyRef(c.get()))) return found;
  }
  return {};
}

}  // namespace

Operation FindOperation(GameObject& object, std::string_view componentType, std::string_view operation) {
  return Find(object, componentType, operation, [](OperationCollector& found, AnyRef owner) -> Operation {
    if (!found.plain) return {};
    return [owner, op = found.plain] {
      if (owner.getObject()) op();
    };
  });
}

BoolOperation FindBoolOperation(GameObject& object, std::string_view componentType, std::string_view operation) {
  return Find(object, componentType, operation, [](OperationCollector& found, AnyRef owner) -> BoolOperation {
    if (found.withState)
      return [owner, op = found.withState](bool on) {
        if (owner.getObject()) op(on);
      };
    if (found.plain)
      return [owner, op = found.plain](bool) {
        if (owner.getObject()) op();
      };
    return {};
  });
}

}  // namespace engine
