/*
 * Shortens the pointer's offset to maxRadius when it is longer: centre (0, 0), pointer (30, 40)
 * and radius 10 give (6, 8).
 */
#include "game/level/JoystickMath.h"

#include <algorithm>

namespace game {

glm::vec2 JoystickMath::KnobPosition(const glm::vec2& center, const glm::vec2& pointer, float maxRadius) {
  glm::vec2 offset = pointer - center;
  float length = glm::length(offset);
  if (length <= 0) return center;
  // A negative radius is raised to 0 because std::clamp needs an upper bound that is not below the
  // lower one.
  return center + offset / length * std::clamp(length, 0.0f, std::max(maxRadius, 0.0f));
}

}  // namespace game
