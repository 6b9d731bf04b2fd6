#pragma once
// Recipe transforms: rotations are Euler angles in degrees, applied about Z, then X, then Y
// (roll, pitch, yaw), so "rotate": [0, 90, 0] turns a part to face +X.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace modelgen {

inline glm::quat EulerDegrees(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

inline glm::mat4 ComposeMatrix(glm::vec3 translation, glm::quat rotation, glm::vec3 scale) {
  return glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation) *
         glm::scale(glm::mat4(1.0f), scale);
}

}  // namespace modelgen
