#pragma once
// The camera-drag area: dragging on it turns the orbiting follow camera. Each drag event's
// movement feeds the rig's axes, inverted and scaled by the frame time; movements under 10 screen
// units an event, or repeating last frame's exactly, give no input.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class OrbitCameraRig;
}

namespace game {

class RotaryControl : public engine::Component,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler {
 public:
  static constexpr float kSmallestTurningMove = 10;

  float posX = 0;
  float posY = 0;
  glm::vec3 oldPos{0.0f};
  engine::Ref<engine::GameObject> followCamera;
  engine::Ref<engine::OrbitCameraRig> cam;
  float newPosX = 0;
  float oldPosX = 0;
  float chaX = 0;
  float newPosY = 0;
  float oldPosY = 0;
  float chaY = 0;

  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  // Feeds one drag movement into the rig.
  void Move(float h, float v);
  // One axis's input for a drag movement, the change in movement since the last frame and the
  // frame time.
  static float AxisInput(float movement, float change, float frameSeconds);
};

}  // namespace game
