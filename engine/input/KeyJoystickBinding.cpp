/*
 * Plays the finger on a joystick control from keys or the left stick. Update turns the held
 * direction into a synthetic pointer: Down at the centre when a direction first appears, Move as
 * it changes, and Up through Release when it returns to zero or the component is disabled. active_
 * pairs each Down with one Up.
 */
#include "engine/input/KeyJoystickBinding.h"

#include <cmath>

#include "engine/input/DeadZone.h"
#include "engine/input/Input.h"
#include "engine/input/KeyButtonBinding.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool AnyHeld(const Input& input, const std::vector<std::string>& keys) {
  for (const std::string& k : keys)
    if (input.GetKey(k)) return true;
  return false;
}

}  // namespace

void KeyJoystickBinding::Reflect(Reflector& r) {
  r.Field("upKeys", upKeys);
  r.Field("downKeys", downKeys);
  r.Field("leftKeys", leftKeys);
  r.Field("rightKeys", rightKeys);
  r.Field("useLeftStick", useLeftStick);
  r.Field("deadZone", deadZone);
  r.Field("radius", radius);
  r.Field("radiusFromParent", radiusFromParent);
}

glm::vec2 KeyJoystickBinding::HeldDirection() const {
  auto& input = Engine::current().Get<Input>();
  // Opposite keys cancel out. Right and up together give (1, 1).
  glm::vec2 d(float(AnyHeld(input, rightKeys)) - float(AnyHeld(input, leftKeys)),
              float(AnyHeld(input, upKeys)) - float(AnyHeld(input, downKeys)));
  if (useLeftStick) {
    // The sign flip makes a negative lefty point up, as upKeys do.
    d += ApplyDeadZone(glm::vec2(input.GetPadAxis("leftx"), -input.GetPadAxis("lefty")), deadZone);
  }
  float length = glm::length(d);
  // Longer vectors are cut to length 1, so (1, 1) becomes about (0.71, 0.71); shorter ones stay,
  // so a half-tilted stick moves the pointer half the reach.
  return length > 1.0f ? d / length : d;
}

void KeyJoystickBinding::Update() {
  glm::vec2 direction = HeldDirection();
  if (direction == glm::vec2(0.0f)) {
    Release();
    return;
  }
  auto& events = Engine::current().Get<EventSystem>();
  auto* rt = gameObject().GetComponent<RectTransform>();
  // Brings the layout up to date before the centre and size are read from it.
  Engine::current().Get<EventSystem>().EnsureLayout();
  if (!active_) {
    if (!pointerId_) pointerId_ = NextSyntheticPointerId();
    // The centre is fixed at the press, so later offsets start from the same point even if the
    // control moves.
    center_ = last_ = rt ? rt->ScreenCenter() : glm::vec2(transform().position());
    events.OnPointerInput({PointerPhase::Down, pointerId_, center_, &gameObject()});
    active_ = true;
  }
  float reach = radius;
  RectTransform* measured = rt;
  if (radiusFromParent && gameObject().parent()) measured = gameObject().parent()->GetComponent<RectTransform>();
  // A positive radius is used as it is, in screen pixels. Otherwise the reach is half the measured
  // width times the canvas scale: 200 wide at scale 1.5 gives 150.
  if (reach <= 0 && measured) {
    auto* canvas = gameObject().GetComponentInParent<Canvas>();
    reach = measured->rect().size.x * 0.5f * (canvas ? canvas->scaleFactor() : 1.0f);
  }
  glm::vec2 target = center_ + direction * reach;
  if (target == last_) return;
  last_ = target;
  events.OnPointerInput({PointerPhase::Move, pointerId_, target, &gameObject()});
}

void KeyJoystickBinding::Release() {
  if (!active_) return;
  // Cleared before the event goes out, so a handler that disables this component cannot cause a
  // second Up.
  active_ = false;
  Engine::current().Get<EventSystem>().OnPointerInput({PointerPhase::Up, pointerId_, last_, &gameObject()});
}

void KeyJoystickBinding::OnDisable() { Release(); }

}  // namespace engine
