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
  r.Field("onlyWhenUncovered", onlyWhenUncovered);
}

bool KeyButtonBinding::Held() const {
  auto& input = Engine::current().Get<Input>();
  for (const std::string& k : keys)
    if (input.GetKey(k)) return true;
  for (const std::string& b : padButtons)
    if (input.GetPadButton(b)) return true;
  return false;
}

// Went down in this frame's input, whether or not it is still held.
bool KeyButtonBinding::PressedThisFrame() const {
  auto& input = Engine::current().Get<Input>();
  for (const std::string& k : keys)
    if (input.GetKeyDown(k)) return true;
  for (const std::string& b : padButtons)
    if (input.GetPadButtonDown(b)) return true;
  return false;
}

bool KeyButtonBinding::Uncovered() {
  if (!onlyWhenUncovered) return true;
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return true;
  // Nothing catching at the centre means the control is not there to press (slid off screen).
  std::vector<UiHit> hits = Engine::current().Get<EventSystem>().RaycastAll(rt->ScreenCenter());
  if (hits.empty()) return false;
  GameObject* top = hits.front().gameObject;
  return top == &gameObject() || (top && top->IsChildOf(gameObject()));
}

void KeyButtonBinding::Send(bool down) {
  if (!pointerId_) pointerId_ = NextSyntheticPointerId();
  auto* rt = gameObject().GetComponent<RectTransform>();
  glm::vec2 at = rt ? rt->ScreenCenter() : glm::vec2(transform().position());
  pressed_ = down;
  Engine::current().Get<EventSystem>().OnPointerInput(
      {down ? PointerPhase::Down : PointerPhase::Up, pointerId_, at, &gameObject()});
}

void KeyButtonBinding::Update() {
  const bool held = Held();
  if (pressed_) {
    if (!held) Send(false);
    return;
  }
  // Only a fresh press starts one: a key still held when a covering panel goes away does not
  // press the control that panel uncovers.
  if (!PressedThisFrame()) return;
  Engine::current().Get<EventSystem>().EnsureLayout();
  if (!Uncovered()) return;
  Send(true);
  if (!held) Send(false);  // pressed and let go within one frame
}

void KeyButtonBinding::OnDisable() {
  if (!pressed_) return;
  pressed_ = false;
  Engine::current().Get<EventSystem>().OnPointerInput({PointerPhase::Up, pointerId_, glm::vec2(0.0f), &gameObject()});
}

}  // namespace engine
