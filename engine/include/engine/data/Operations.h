#pragma once
// Bindable operations found by name, for buttons, toggles and animation events: the operations a
// component lists in its Reflect (r.Operation("Shot", [this] { Shot(); })). This is the one
// lookup of operations by name; UI bindings and animation events go through it.
//
//   engine::Operation shot = engine::FindOperation(*hud, "ButtonControl", "Shot");
//   if (shot) shot();
//
// componentType is the registered type name; "" searches every component of the object in order.
// Every returned call does nothing once its component has been destroyed, so it may be kept.
// Empty when nothing matches.
#include <string_view>

#include "engine/scene/Reflector.h"

namespace engine {

class Component;
class GameObject;

// The operation that component lists under that name; empty when it lists none.
Operation FindOperation(Component& component, std::string_view operation);
// A toggle's operation, given the new state. An operation that takes no argument also serves;
// it is called without the state.
BoolOperation FindBoolOperation(Component& component, std::string_view operation);

// The same on the first live component of object (of componentType, unless that is "") that has it.
Operation FindOperation(GameObject& object, std::string_view componentType, std::string_view operation);
BoolOperation FindBoolOperation(GameObject& object, std::string_view componentType, std::string_view operation);

// Calls the operation on every enabled component of object that lists it, in component order,
// and returns how many were called (how animation events reach game code). A call may change
// the object; the rest still run if their components are alive.
int CallOnEnabledComponents(GameObject& object, std::string_view operation);

}  // namespace engine
