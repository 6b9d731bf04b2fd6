/*
 * Finds and calls component operations by name, using a component's own Reflect as the directory.
 * Find runs Reflect with a visitor that ignores data fields and keeps the matching operation.
 * CallOnObject works in two passes, gathering the operations first and calling them afterwards, so
 * that a call which adds or removes components does not disturb the loop over the component list.
 */
#include "engine/anim/ComponentOperation.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Visits a component's Reflect list and keeps the one operation of the name asked for.
class OperationFinder final : public Reflector {
 public:
  explicit OperationFinder(std::string_view name) : name_(name) {}
  engine::Operation found;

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
    // The first non-empty operation of the name wins; later ones are ignored.
    if (!found && name_ == name) found = op;
  }

 private:
  std::string_view name_;
};

}  // namespace

Operation ComponentOperation::Find(Component& component, std::string_view name) {
  OperationFinder finder(name);
  component.Reflect(finder);
  return finder.found;
}

int ComponentOperation::CallOnObject(GameObject& object, std::string_view name) {
  struct Bound {
    Ref<Component> owner;
    Operation op;
  };
  std::vector<Bound> calls;
  for (const auto& component : object.components()) {
    if (!component->isAlive() || !component->enabled()) continue;
    if (Operation op = Find(*component, name)) calls.push_back({Ref<Component>(component.get()), std::move(op)});
  }
  int called = 0;
  for (Bound& call : calls) {
    // An earlier call may have destroyed this component. Whether it is enabled is not asked again,
    // so one disabled by an earlier call still runs.
    if (!call.owner) continue;
    call.op();
    ++called;
  }
  return called;
}

}  // namespace engine
