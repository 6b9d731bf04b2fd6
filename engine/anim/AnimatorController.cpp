/*
 * Finds a parameter or state by name with a linear search, giving the first match's position in
 * its vector, the form in which conditions and transitions refer to them.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
  auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
  return it == items.end() ? -1 : int(it - items.begin());
}

}  // namespace

int AnimatorController::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }
int AnimatorController::FindState(std::string_view name) const { return IndexOf(states, name); }

}  // namespace engine
