/*
 * Finds operations by letting a component's Reflect report to an OperationCollector, which keeps
 * the matches. The component overloads wrap a match with a reference to its owner, checked at each
 * call. The object overloads try components in order through FindOnObject, and
 * CallOnEnabledComponents gathers such wrapped calls before running them.
 */
#include "engine/data/Operations.h"

#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Walks a component's Reflect and keeps the first operations of one name; fields are skipped.
class OperationCollector final : public Reflector {
 public:
  // Reflect runs in the constructor body, when all members are initialised, so the callbacks
  // already see wanted_ and two empty results. The wanted text is held as a view and must outlive
  // the collector.
  OperationCollector(Component& component, std::string_view wanted) : wanted_(wanted) { component.Reflect(*this); }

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
    // The test for an empty result makes the first listing win when a name occurs twice.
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

template <class Op, class FindOnComponent>
Op FindOnObject(GameObject& object, std::string_view componentType, FindOnComponent find) {
  const ComponentRegistry& registry = ComponentRegistry::instance();
  for (auto& c : object.components()) {
    if (!c->isAlive() || (!componentType.empty() && registry.NameOf(*c) != componentType)) continue;
    // A component of the right type that lacks the operation does not end the search; the next
    // match is tried.
    if (Op found = find(*c)) return found;
  }
  return {};
}

}  // namespace

Operation FindOperation(Component& component, std::string_view operation) {
  OperationCollector found(component, operation);
  if (!found.plain) return {};
  // The operation may have captured its component's address, so the owner is looked up before
  // every call and a vanished one turns the call into nothing.
  return [owner = AnyRef(&component), op = std::move(found.plain)] {
    if (owner.getObject()) op();
  };
}

BoolOperation FindBoolOperation(Component& component, std::string_view operation) {
  OperationCollector found(component, operation);
  AnyRef owner(&component);
  // The form that takes the state wins even if Reflect lists a plain one of the same name earlier.
  if (found.withState)
    return [owner, op = std::move(found.withState)](bool on) {
      if (owner.getObject()) op(on);
    };
  if (found.plain)
    return [owner, op = std::move(found.plain)](bool) {
      if (owner.getObject()) op();
    };
  return {};
}

Operation FindOperation(GameObject& object, std::string_view componentType, std::string_view operation) {
  return FindOnObject<Operation>(object, componentType, [&](Component& c) { return FindOperation(c, operation); });
}

BoolOperation FindBoolOperation(GameObject& object, std::string_view componentType, std::string_view operation) {
  return FindOnObject<BoolOperation>(object, componentType,
                                     [&](Component& c) { return FindBoolOperation(c, operation); });
}

int CallOnEnabledComponents(GameObject& object, std::string_view operation) {
  // Found first, called after: a call may add or remove components.
  std::vector<std::pair<AnyRef, Operation>> calls;
  // Enabled is tested only here, so a component that an earlier call disables still gets its own
  // call.
  for (const auto& component : object.components())
    if (component->isAlive() && component->enabled())
      if (Operation op = FindOperation(*component, operation)) calls.emplace_back(AnyRef(component.get()), std::move(op));
  int called = 0;
  for (auto& [owner, call] : calls) {
    // The wrapped call would do nothing for a vanished owner, but skipping it keeps the count
    // right: with three gathered and the second gone after the first call, the result is 2.
    if (!owner.getObject()) continue;
    call();
    ++called;
  }
  return called;
}

}  // namespace engine
