#pragma once
// The greenhouse of the home hub: a tap on it slides the hub's bars away, moves the camera to
// the upgrade pose without turning it, and once there fades in the upgrade panel's backdrop and
// close button and grows its card.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class Upgrade : public engine::Component {
 public:
  engine::Ref<engine::GameObject> camera;
  glm::vec3 distance{0.0f};

  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void OnTap() override;
};

}  // namespace game
