#pragma once
// A UI label that stays over a point of the 3D world: its target's position plus offset (world
// units), as the main camera sees it. The label's pivot sits on that point; a point behind the
// camera hides the label.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class WorldLabel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  glm::vec3 offset{0.0f};

  void Reflect(engine::Reflector& r) override;
  void LateUpdate() override;
};

}  // namespace game
