#pragma once
// The large touch area behind the joystick: a press anywhere in it brings the joystick under the
// finger, the drag then works the knob, and on release the joystick returns to its rest place.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class DrogController;

class DragBgController : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
 public:
  static inline engine::Ref<DragBgController> _dragBgController;

  glm::vec2 nowPos{0.0f};
  glm::vec2 oldPos{0.0f};
  engine::Ref<DrogController> drag;
  engine::Ref<engine::GameObject> core;
  float maxRadius = 0;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 private:
  void MoveBaseTo(const glm::vec2& screenPosition);
};

}  // namespace game
