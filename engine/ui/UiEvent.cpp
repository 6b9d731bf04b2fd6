#include "engine/ui/UiEvent.h"

#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Walks a component's Reflect list looking for one operation by name; fields are left alone.
class OperationFinder final : public Reflector {
 public:
  explicit OperationFinder(const std::string& name) : name_(name) {}
  engine::Operation found;
  engine::BoolOperation foundBool;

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
    if (!found && name_ == name) found = op;
  }
  void OperationField(const char* name, const engine::BoolOperation& op) override {
    if (!foundBool && name_ == name) foundBool = op;
  }

 private:
  const std::string& name_;
};

}  // namespace

Operation FindOperation(Component& component, const std::string& operation) {
  OperationFinder finder(operation);
  component.Reflect(finder);
  return finder.found;
}

BoolOperation FindBoolOperation(Component& component, const std::string& operation) {
  OperationFinder finder(operation);
  component.Reflect(finder);
  return finder.foundBool;
}

Component* FindBoundComponent(GameObject* target, const std::string& component, const std::string& operation) {
  if (!target) {
    log::Warn("UI binding {}.{}: the target object is gone", component, operation);
    return nullptr;
  }
  auto& registry = ComponentRegistry::instance();
  for (auto& c : target->components())
    if (c->isAlive() && registry.NameOf(*c) == component) return c.get();
  log::Warn("UI binding {}.{}: '{}' has no such component", component, operation, target->name);
  return nullptr;
}

void WarnUnbound(const std::string& component, const std::string& operation) {
  log::Warn("UI binding {}.{}: no such operation", component, operation);
}

}  // namespace engine
