#pragma once
// Bindable operations found by name, for buttons, toggles and animation events: the operations a
// component lists in its Reflect (r.Operation("Shot", [this] { Shot(); })).
//
//   engine::Operation shot = engine::FindOperation(*hud, "ButtonControl", "Shot");
//   if (shot) shot();
//
// componentType is the registered type name; "" searches every component of the object in order
// (an animation event calls the operation on whichever component has it). The returned call
// does nothing once its component has been destroyed. Empty when nothing matches.
#include <string_view>

#include "engine/scene/Reflector.h"

namespace engine {

class GameObject;

Operation FindOperation(GameObject& object, std::string_view componentType, std::string_view operation);
// A toggle's operation, given the new state. An operation that takes no argument also serves;
// it is called without the state.
BoolOperation FindBoolOperation(GameObject& object, std::string_view componentType, std::string_view operation);

}  // namespace engine
