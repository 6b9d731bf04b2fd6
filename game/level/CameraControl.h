#pragma once
// Eases a camera toward the pose of the scene's "CamPos" marker: each physics step it closes
// `smooth` × step time of the gap in position and in forward direction.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class CameraControl : public engine::Component {
 public:
  float smooth = 1;
  engine::Ref<engine::GameObject> camPos;

  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void Face(const glm::vec3& forward);
};

}  // namespace game
