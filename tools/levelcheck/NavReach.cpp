#include "NavReach.h"

#include <vector>

#include "engine/nav/NavDetour.h"

namespace levelcheck {
namespace {

constexpr int kMaxCorridor = 1 << 15;
// How far from a point its spot on the mesh may be: pickups float above the ground.
constexpr float kSearchExtent[3] = {3.0f, 6.0f, 3.0f};

}  // namespace

std::optional<float> NavReach::WalkLength(const glm::vec3& a, const glm::vec3& b) const {
  engine::NavMesh::Detour& d = nav_.detour();
  if (!d.query) return std::nullopt;
  dtPolyRef from = 0, to = 0;
  glm::vec3 onA, onB;
  d.query->findNearestPoly(&a.x, kSearchExtent, &d.filter, &from, &onA.x);
  d.query->findNearestPoly(&b.x, kSearchExtent, &d.filter, &to, &onB.x);
  if (!from || !to) return std::nullopt;
  std::vector<dtPolyRef> corridor(kMaxCorridor);
  int count = 0;
  dtStatus status = d.query->findPath(from, to, &onA.x, &onB.x, &d.filter, corridor.data(), &count, kMaxCorridor);
  // A search that cannot reach the end stops at the polygon nearest to it.
  if (dtStatusFailed(status) || count == 0 || corridor[count - 1] != to) return std::nullopt;
  std::vector<float> corners(3 * kMaxCorridor);
  int cornerCount = 0;
  d.query->findStraightPath(&onA.x, &onB.x, corridor.data(), count, corners.data(), nullptr, nullptr, &cornerCount,
                            kMaxCorridor);
  float length = 0;
  for (int i = 1; i < cornerCount; ++i)
    length += glm::length(glm::vec3(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]) -
                          glm::vec3(corners[3 * i - 3], corners[3 * i - 2], corners[3 * i - 1]));
  return length;
}

}  // namespace levelcheck
