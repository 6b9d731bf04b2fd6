#pragma once
// A stick's dead zone: deflections up to deadZone (a fraction of the full reach) count as none,
// so a resting thumb or a worn pad does not creep, and the rest of the way is stretched back over
// 0 … 1, so just past the dead zone is a gentle push rather than a jump to deadZone.
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

// magnitude and the result in 0 … 1 of the full reach.
inline float DeadZoneResponse(float magnitude, float deadZone) {
  if (magnitude <= deadZone || deadZone >= 1.0f) return 0.0f;
  return std::min(1.0f, (magnitude - deadZone) / (1.0f - deadZone));
}

// The same for a direction vector, keeping its direction.
inline glm::vec2 ApplyDeadZone(const glm::vec2& stick, float deadZone) {
  const float length = glm::length(stick);
  if (length <= 0.0f) return glm::vec2(0.0f);
  return stick / length * DeadZoneResponse(length, deadZone);
}

}  // namespace engine
