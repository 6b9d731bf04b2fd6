/*
 * Turns changes of the held state into Down and Up events sent straight to the EventSystem with
 * this object as the forced target. pressed_ keeps the last state sent, so two bound keys that
 * overlap make one press.
 */
#include "engine/input/KeyButtonBinding.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int NextSyntheticPointerId() {
  // Ids run -1000, -1001 and on downwards, clear of the mouse's -1; 0 stays free to mean "no id
  // yet".
  static int next = -1000;
  return next--;
}

void KeyButtonBinding::Reflect(Reflector& r) {
  r.Field("keys", keys);
  r.Field("padButtons", padButtons);
}

bool KeyButtonBinding::Held() const {
  auto& input = Engine::current().Get<Input>();
  for (const std::string& k : keys)
    if (input.GetKey(k)) return true;
  for (const std::string& b : padButtons)
    if (input.GetPadButton(b)) return true;
  return false;
}

void KeyButtonBinding::Update() {
  bool held = Held();
  if (held == pressed_) return;
  if (!pointerId_) pointerId_ = NextSyntheticPointerId();
  auto* rt = gameObject().GetComponent<RectTransform>();
  Engine::current().Get<EventSystem>().EnsureLayout();
  glm::vec2 at = rt ? rt->ScreenCenter() : glm::vec2(transform().position());
  // Set before the event goes out, so that OnDisable still sends the Up if handling the Down
  // disables this component.
  pressed_ = held;
  Engine::current().Get<EventSystem>().OnPointerInput(
      {held ? PointerPhase::Down : PointerPhase::Up, pointerId_, at, &gameObject()});
}

void KeyButtonBinding::OnDisable() {
  if (!pressed_) return;
  pressed_ = false;
  Engine::current().Get<EventSystem>().OnPointerInput({PointerPhase::Up, pointerId_, glm::vec2(0.0f), &gameObject()});
}

}  // namespace engine
