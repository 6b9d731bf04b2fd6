#pragma once
// The market stall of the home hub: a tap on it flies the camera to the shop's pose, slides the
// hub's bars away (and the heart counter, which the shop has no use for) and grows the skin
// shop into view; the shop's list scrolls once it has fully grown.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class Shop : public engine::Component {
 public:
  engine::Ref<engine::GameObject> camera;
  glm::vec3 distance{0.0f};
  glm::vec3 rotate{0.0f};

  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void OnTap() override;
};

}  // namespace game
