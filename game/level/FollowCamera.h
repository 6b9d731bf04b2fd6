#pragma once
// Keeps its object at a fixed offset from the hero, every frame.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class FollowCamera : public engine::Component {
 public:
  static constexpr glm::vec3 kOffset{-10, 850, 20};

  engine::Ref<engine::GameObject> player;

  void Reflect(engine::Reflector& r) override { r.Field("player", player); }
  void Start() override;
  void Update() override;
};

}  // namespace game
