/*
 * Conjugates a matrix with the X mirror: a translation of (2, 3, 4) becomes (-2, 3, 4).
 */
#include "engine/res/GltfSpace.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 GltfSpace::Matrix(const glm::mat4& m) {
  const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1));
  return mirror * m * mirror;
}

}  // namespace engine
