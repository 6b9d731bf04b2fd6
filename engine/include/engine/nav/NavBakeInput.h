#pragma once
// What a navigation mesh is baked from: solid boxes and loose triangles, in world units.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A solid box: voxelized as a filled volume, so nothing inside it counts as floor.
struct NavSolidBox {
  glm::vec3 center{0.0f};
  glm::mat3 axes{1.0f};  // columns: the box's own x, y and z axes in the world (unit length)
  glm::vec3 halfExtents{0.5f};

  // Half the size of its bounding box along the world's axes.
  glm::vec3 worldHalfExtents() const {
    return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z;
  }
};

struct NavBakeInput {
  std::vector<NavSolidBox> boxes;
  // Surfaces: xyz per vertex, three vertex indices per triangle, wound counter-clockwise seen
  // from the side that can be walked on.
  std::vector<float> vertices;
  std::vector<int> indices;

  bool empty() const { return boxes.empty() && indices.empty(); }
};

}  // namespace engine
