#pragma once
// What a player sees of a pickup the moment it is taken: a copy that cannot be touched swells and
// shrinks away where the pickup stood, while the pickup itself is gone at once as before.
#include "engine/scene/GameObject.h"

namespace game {

class PickupPop {
 public:
  static constexpr float kSwellSeconds = 0.08f;
  static constexpr float kShrinkSeconds = 0.16f;
  static constexpr float kSwell = 1.5f;

  // The copy, or nullptr without a pickup.
  static engine::GameObject* Pop(const engine::GameObject* pickup);
};

}  // namespace game
