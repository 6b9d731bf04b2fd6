#pragma once
// Keeps a health bar facing the viewer (every frame it takes the main camera's rotation) and
// its fill as long as the health it shows. Shake trembles the bar about where it stands for as
// long as a hit takes to drain it.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class EnemyBloodControl : public engine::Component {
 public:
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeAmplitude = 0.12f;  // world units, fading to none
  static constexpr float kShakeWobbles = 6.0f;

  void LateUpdate() override;
  void Shake();
  // The bar's offset from its resting place at a fraction 0..1 of the shake.
  static glm::vec3 ShakeOffsetAt(float fraction);
};

}  // namespace game
