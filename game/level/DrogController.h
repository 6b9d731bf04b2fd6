#pragma once
// The knob of the on-screen joystick. It follows the finger within maxRadius of the joystick's
// base (its parent), publishes its offset from the base as horizontal/vertical (raw local units,
// not −1 … 1) and the touch state as operateType; the hero reads both every physics step.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/level/OperateEnum.h"

namespace game {

class DrogController : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
 public:
  float maxRadius = 100;
  glm::vec2 moveBackPos{0.0f};
  float horizontal = 0;
  float vertical = 0;
  OperateEnum operateType = OperateEnum::Default;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Update() override;

  float Horizontal() const { return horizontal; }
  float Vertical() const { return vertical; }
  void SetHorizontal(float h) { horizontal = h; }
  void SetVertical(float v) { vertical = v; }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

  // Follows a finger at `pointer` around `center` (screen pixels), at most `radius` away.
  void FollowFinger(const glm::vec2& center, const glm::vec2& pointer, float radius);
  // Back on the centre `center`: the knob sits on its base again.
  void Recentre(const glm::vec2& center);
  // The base (the knob's parent); nullptr when the knob has none.
  engine::GameObject* base() const;
};

}  // namespace game
