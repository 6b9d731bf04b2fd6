#pragma once
// What a button click, a toggle change or a slider change calls: operations bound by name in the
// scene (an object, a component type as registered, and the name of one of that component's
// bindable operations listed in its Reflect), then the listeners that code added. A binding that
// no longer resolves (object gone, no such component or operation) is skipped with a warning.
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Operations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflector.h"

namespace engine {

class GameObject;
class Component;

// The component registered as `component` on target; nullptr (with a warning) when absent.
Component* FindBoundComponent(GameObject* target, const std::string& component, const std::string& operation);
void WarnUnbound(const std::string& component, const std::string& operation);

template <class... Args>
class UiEvent {
 public:
  // Bindings from scene data, three parallel lists.
  std::vector<Ref<GameObject>> targets;
  std::vector<std::string> components;
  std::vector<std::string> operations;

  void ReflectAs(Reflector& r, const char* targetsName, const char* componentsName, const char* operationsName) {
    r.Field(targetsName, targets);
    r.Field(componentsName, components);
    r.Field(operationsName, operations);
  }
  void AddBinding(GameObject* target, std::string component, std::string operation) {
    targets.emplace_back(target);
    components.push_back(std::move(component));
    operations.push_back(std::move(operation));
  }
  void AddListener(std::function<void(Args...)> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    for (size_t i = 0; i < targets.size(); ++i) InvokeBinding(i, args...);
    // A listener may add listeners; those run from the next invocation on.
    auto current = listeners_;
    for (auto& fn : current) fn(args...);
  }

 private:
  void InvokeBinding(size_t i, Args... args);
  std::vector<std::function<void(Args...)>> listeners_;
};


template <class... Args>
void UiEvent<Args...>::InvokeBinding(size_t i, Args... args) {
  if (i >= components.size() || i >= operations.size()) return;
  Component* c = FindBoundComponent(targets[i].get(), components[i], operations[i]);
  if (!c) return;
  if constexpr (sizeof...(Args) == 1 && (std::is_same_v<Args, bool> && ...)) {
    // A toggle passes its state; an operation without one serves too.
    if (BoolOperation op = FindBoolOperation(*c, operations[i])) {
      op(args...);
      return;
    }
  } else if (Operation op = FindOperation(*c, operations[i])) {
    op();
    return;
  }
  WarnUnbound(components[i], operations[i]);
}

}  // namespace engine
