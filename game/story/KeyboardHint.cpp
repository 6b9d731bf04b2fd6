/*
 * Keeps the hint object's active flag equal to the input's keyboard-used flag, calling SetActive
 * only when they differ.
 */
#include "game/story/KeyboardHint.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace game {

void KeyboardHint::Reflect(engine::Reflector& r) { r.Field("hint", hint); }

void KeyboardHint::Refresh() {
  const bool used = engine::Engine::current().Get<engine::Input>().keyboardUsed();
  if (hint && hint->activeSelf() != used) hint->SetActive(used);
}

}  // namespace game
