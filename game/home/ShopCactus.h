#pragma once
// Turns the shop's preview model when the player drags across the shop's drag area: a drag to
// the right turns it the negative way about its own up axis, faster the longer the drag.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Transform;
}

namespace game {

class ShopCactus : public engine::Component, public engine::BeginDragHandler, public engine::DragHandler {
 public:
  static constexpr const char* kPreviewTag = "ShopCactus";
  // Degrees per pixel of drag per second of frame time.
  static constexpr float kTurnRate = 50;

  float horizontal = 0;
  float pos = 0;
  glm::vec3 oldPos{0.0f};
  engine::Transform* player = nullptr;

  void Reflect(engine::Reflector& r) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;

  void Move(float position);
};

}  // namespace game
