#include "NavReach.h"

#include "engine/nav/NavMesh.h"

namespace levelcheck {
namespace {

// How far from a point its spot on the mesh may be: pickups float above the ground.
constexpr glm::vec3 kSearchExtent{3.0f, 6.0f, 3.0f};

}  // namespace

std::optional<float> NavReach::WalkLength(const glm::vec3& a, const glm::vec3& b) const {
  return nav_.WalkLength(a, b, kSearchExtent);
}

}  // namespace levelcheck
