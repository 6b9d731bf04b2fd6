#pragma once
// Questions about the baked navigation mesh that a level check asks: can one point walk to
// another, and how far is it (NavMesh::WalkLength, which searches without a corridor limit).
#include <optional>

#include <glm/glm.hpp>

namespace engine {
class NavMesh;
}

namespace levelcheck {

class NavReach {
 public:
  explicit NavReach(engine::NavMesh& nav) : nav_(nav) {}

  // The length of the shortest walk from a to b on the mesh; empty when b cannot be reached.
  // Points are looked up on the mesh below or above them (within a few units).
  std::optional<float> WalkLength(const glm::vec3& a, const glm::vec3& b) const;
  bool Reachable(const glm::vec3& a, const glm::vec3& b) const { return WalkLength(a, b).has_value(); }

 private:
  engine::NavMesh& nav_;
};

}  // namespace levelcheck
