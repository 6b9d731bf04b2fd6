/*
 * Finds the component that a scene binding names and logs the bindings that fail.
 * UiEvent::InvokeBinding calls FindBoundComponent first, and WarnUnbound only when the component
 * exists but offers no fitting operation, so a failed binding logs one warning.
 */
#include "engine/ui/UiEvent.h"

#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component* FindBoundComponent(GameObject* target, const std::string& component, const std::string& operation) {
  if (!target) {
    log::Warn("UI binding {}.{}: the target object is gone", component, operation);
    return nullptr;
  }
  if (Component* found = ComponentRegistry::instance().FirstNamed(*target, component)) return found;
  log::Warn("UI binding {}.{}: '{}' has no such component", component, operation, target->name);
  return nullptr;
}

void WarnUnbound(const std::string& component, const std::string& operation) {
  log::Warn("UI binding {}.{}: no such operation", component, operation);
}

}  // namespace engine
