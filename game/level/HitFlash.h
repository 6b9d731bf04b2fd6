#pragma once
// A short white flash over everything an entity draws, the moment it is hit: its renderers'
// rim light turned flat (power 0 lights every angle alike) and faded out. Health bars (anything
// under a Slider) keep their colours, so the bar still reads while the body flashes.
#include "engine/scene/GameObject.h"

namespace game {

class HitFlash {
 public:
  static constexpr float kSeconds = 0.14f;
  static constexpr float kStrength = 1.0f;

  static void Flash(engine::GameObject& entity);
};

}  // namespace game
