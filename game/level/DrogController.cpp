/*
 * Turns finger movement into the knob's offset from its parent. Touch handlers, here or in the
 * background area, move the knob, and Update reads its local position into horizontal and
 * vertical, so those change once a frame rather than at the touch itself. Awake measures the
 * centre and radius used by the knob's own drags.
 */
#include "game/level/DrogController.h"

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/level/JoystickMath.h"
#include "game/story/NoviceTutorial.h"

namespace game {

void DrogController::Reflect(engine::Reflector& r) {
  r.Field("maxRadius", maxRadius);
  r.Field("moveBackPos", moveBackPos);
  r.Field("horizontal", horizontal);
  r.Field("vertical", vertical);
  r.Field("operateType", operateType);
}

engine::GameObject* DrogController::base() const { return gameObject().parent(); }

void DrogController::Awake() {
  engine::GameObject* joystick = base();
  if (!joystick) return;
  // The base's screen place and width come from the UI layout, which a freshly built scene
  // has not had yet.
  engine::Engine::current().Get<engine::CanvasSystem>().LayoutNow();
  moveBackPos = glm::vec2(joystick->transform().position());
  // Half the width: a base 200 wide gives a radius of 100. Without a RectTransform the radius
  // keeps its earlier value.
  if (auto* rect = joystick->GetComponent<engine::RectTransform>()) maxRadius = rect->size().x * 0.5f;
}

void DrogController::Update() {
  horizontal = transform().localPosition.x;
  vertical = transform().localPosition.y;
}

void DrogController::OnPointerDown(engine::PointerEventData&) {
  operateType = OperateEnum::Down;
  engine::log::Info("遥感按下");
}

void DrogController::OnDrag(engine::PointerEventData& e) {
  NoviceTutorial::OnJoystickDrag();
  operateType = OperateEnum::Move;
  FollowFinger(moveBackPos, e.position, maxRadius);
}

void DrogController::OnEndDrag(engine::PointerEventData&) {
  operateType = OperateEnum::Up;
  Recentre(moveBackPos);
}

void DrogController::OnPointerUp(engine::PointerEventData&) {
  operateType = OperateEnum::Up;
  engine::log::Info("遥感抬起");
}

void DrogController::FollowFinger(const glm::vec2& center, const glm::vec2& pointer, float radius) {
  transform().SetPosition(glm::vec3(JoystickMath::KnobPosition(center, pointer, radius), 0));
}

// The local reset decides where the knob ends: on its base, even if the base has since moved away
// from `center`.
void DrogController::Recentre(const glm::vec2& center) {
  transform().SetPosition(glm::vec3(center, 0));
  transform().localPosition = glm::vec3(0);
}

}  // namespace game
