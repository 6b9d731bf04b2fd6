#pragma once
// The trophy of the home hub: a tap on it slides the hub's bars away, flies and turns the camera
// to the achievement pose, then fades in the list's backdrop and close button and grows its
// card; once the card has grown, the list scrolls and its data is refreshed.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class Achievement : public engine::Component {
 public:
  engine::Ref<engine::GameObject> camera;
  glm::vec3 distance{0.0f};
  glm::vec3 rotate{0.0f};

  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void OnTap() override;
};

}  // namespace game
