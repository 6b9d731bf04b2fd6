#pragma once
// Calls an operation that components list by name in Reflect (their Operation entries): how
// animation events reach game code ("call EnemyAttack on this object").
#include <string_view>

#include "engine/scene/Reflector.h"

namespace engine {

class Component;
class GameObject;

class ComponentOperation {
 public:
  // The operation component lists under name; an empty function when it lists none.
  static Operation Find(Component& component, std::string_view name);
  // Calls name on every enabled component of object that lists it, in component order, and
  // returns how many were called. A call may change the object; the rest still run if their
  // components are alive.
  static int CallOnObject(GameObject& object, std::string_view name);
};

}  // namespace engine
