/*
 * Passes touches on the background to the knob, with the pressed point as the joystick's centre. A
 * press stores that point in nowPos and moves the base there; the drag and its end measure from
 * nowPos, so they depend on the press. Release puts the base back at oldPos.
 */
#include "game/level/DragBgController.h"

#include "engine/ui/PointerEventData.h"
#include "game/level/DrogController.h"
#include "game/story/NoviceTutorial.h"

namespace game {

void DragBgController::Reflect(engine::Reflector& r) {
  r.Field("nowPos", nowPos);
  r.Field("oldPos", oldPos);
  r.Field("drag", drag);
  r.Field("core", core);
  r.Field("maxRadius", maxRadius);
}

void DragBgController::Awake() { _dragBgController = this; }

// The knob works these values out in its Awake; copying them in Start avoids depending on which
// object wakes first.
void DragBgController::Start() {
  if (!drag) return;
  maxRadius = drag->maxRadius;
  oldPos = drag->moveBackPos;
}

void DragBgController::OnPointerDown(engine::PointerEventData& e) {
  if (!drag) return;
  drag->operateType = OperateEnum::Down;
  nowPos = e.position;
  MoveBaseTo(nowPos);
}

void DragBgController::OnDrag(engine::PointerEventData& e) {
  NoviceTutorial::OnJoystickDrag();
  if (!drag) return;
  drag->operateType = OperateEnum::Move;
  drag->FollowFinger(nowPos, e.position, maxRadius);
}

void DragBgController::OnEndDrag(engine::PointerEventData&) {
  if (!drag) return;
  drag->operateType = OperateEnum::Up;
  drag->Recentre(nowPos);
}

void DragBgController::OnPointerUp(engine::PointerEventData&) {
  if (!drag) return;
  drag->operateType = OperateEnum::Up;
  MoveBaseTo(oldPos);
}

void DragBgController::MoveBaseTo(const glm::vec2& screenPosition) {
  if (engine::GameObject* joystick = drag->base()) joystick->transform().SetPosition(glm::vec3(screenPosition, 0));
}

}  // namespace game
