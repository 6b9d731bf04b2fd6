#include "engine/nav/SolidBoxRasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <Recast.h>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr float kAxisTolerance = 1e-5f;

// The unit box's corners and its twelve outward-wound triangles.
constexpr float kCorners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                  {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
constexpr int kTriangles[36] = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};

// Every column of the box's axes is one of the world's axes, up to its sign.
bool AlignedWithWorld(const glm::mat3& axes) {
  for (int c = 0; c < 3; ++c) {
    glm::vec3 a = glm::abs(axes[c]);
    float largest = std::max({a.x, a.y, a.z});
    if (std::abs(largest - 1.0f) > kAxisTolerance || a.x + a.y + a.z - largest > kAxisTolerance) return false;
  }
  return true;
}

struct CellRange {
  int x0, x1, z0, z1;  // inclusive; empty when x0 > x1 or z0 > z1
};

// The cells whose squares overlap [min, max] on the ground plane.
CellRange CellsUnder(const rcHeightfield& hf, const glm::vec3& min, const glm::vec3& max) {
  float ics = 1.0f / hf.cs;
  CellRange r;
  r.x0 = std::max(0, static_cast<int>(std::floor((min.x - hf.bmin[0]) * ics)));
  r.x1 = std::min(hf.width - 1, static_cast<int>(std::ceil((max.x - hf.bmin[0]) * ics)) - 1);
  r.z0 = std::max(0, static_cast<int>(std::floor((min.z - hf.bmin[2]) * ics)));
  r.z1 = std::min(hf.height - 1, static_cast<int>(std::ceil((max.z - hf.bmin[2]) * ics)) - 1);
  return r;
}

// Heights snapped to the grid the way Recast's own rasterizer snaps a span, so a box's top lands
// where its top face would have; nullopt when the range misses the heightfield.
std::optional<std::pair<unsigned short, unsigned short>> SpanCells(const rcHeightfield& hf, float bottom, float top,
                                                                   bool topIsSurface) {
  float ich = 1.0f / hf.ch;
  float height = hf.bmax[1] - hf.bmin[1];
  float low = bottom - hf.bmin[1], high = top - hf.bmin[1];
  if (high < 0.0f || low > height) return std::nullopt;
  low = std::max(low, 0.0f);
  high = std::min(high, height);
  int smin = std::clamp(static_cast<int>(std::floor(low * ich)), 0, RC_SPAN_MAX_HEIGHT);
  // A flat face rasterizes to [floor, floor + 1]; the filled column must end where it would.
  int smax = topIsSurface ? static_cast<int>(std::floor(high * ich)) + 1 : static_cast<int>(std::ceil(high * ich));
  smax = std::clamp(smax, smin + 1, RC_SPAN_MAX_HEIGHT);
  return std::pair{static_cast<unsigned short>(smin), static_cast<unsigned short>(smax)};
}

bool FillAlignedBox(rcContext& context, rcHeightfield& hf, const NavSolidBox& box, float walkableSlope,
                    int mergeThreshold) {
  // Its top is level: walkable under any slope limit but none (Recast's test is strict).
  unsigned char area = std::cos(glm::radians(walkableSlope)) < 1.0f ? RC_WALKABLE_AREA : RC_NULL_AREA;
  glm::vec3 half = box.worldHalfExtents();
  glm::vec3 min = box.center - half, max = box.center + half;
  auto span = SpanCells(hf, min.y, max.y, true);
  if (!span) return true;
  CellRange cells = CellsUnder(hf, min, max);
  for (int z = cells.z0; z <= cells.z1; ++z)
    for (int x = cells.x0; x <= cells.x1; ++x)
      if (!rcAddSpan(&context, hf, x, z, span->first, span->second, area, mergeThreshold)) return false;
  return true;
}

// The heights where the vertical line through (x, z) is inside the box; false when it misses.
bool LineThroughBox(const NavSolidBox& box, float x, float z, float& bottom, float& top) {
  glm::mat3 toLocal = glm::transpose(box.axes);
  glm::vec3 origin = toLocal * (glm::vec3(x, 0.0f, z) - box.center);
  glm::vec3 up = toLocal * glm::vec3(0, 1, 0);
  bottom = -INFINITY;
  top = INFINITY;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(up[i]) < 1e-6f) {
      if (std::abs(origin[i]) > box.halfExtents[i]) return false;
      continue;
    }
    float a = (-box.halfExtents[i] - origin[i]) / up[i], b = (box.halfExtents[i] - origin[i]) / up[i];
    bottom = std::max(bottom, std::min(a, b));
    top = std::min(top, std::max(a, b));
  }
  return bottom <= top;
}

bool RasterizeTurnedBox(rcContext& context, rcHeightfield& hf, const NavSolidBox& box, float walkableSlope,
                        int mergeThreshold) {
  float vertices[8 * 3];
  glm::vec3 min(INFINITY), max(-INFINITY);
  for (int i = 0; i < 8; ++i) {
    glm::vec3 p = box.center + box.axes * (glm::vec3(kCorners[i][0], kCorners[i][1], kCorners[i][2]) * box.halfExtents);
    std::copy(&p.x, &p.x + 3, vertices + i * 3);
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  unsigned char areas[12] = {};
  rcMarkWalkableTriangles(&context, walkableSlope, vertices, 8, kTriangles, 12, areas);
  if (!rcRasterizeTriangles(&context, vertices, 8, kTriangles, areas, 12, hf, mergeThreshold)) return false;

  // The inside, sampled at cell centres; walkability stays with the surface spans it merges with.
  CellRange cells = CellsUnder(hf, min, max);
  for (int z = cells.z0; z <= cells.z1; ++z)
    for (int x = cells.x0; x <= cells.x1; ++x) {
      float bottom, top;
      if (!LineThroughBox(box, hf.bmin[0] + (x + 0.5f) * hf.cs, hf.bmin[2] + (z + 0.5f) * hf.cs, bottom, top)) continue;
      auto span = SpanCells(hf, bottom, top, false);
      if (span && !rcAddSpan(&context, hf, x, z, span->first, span->second, RC_NULL_AREA, mergeThreshold)) return false;
    }
  return true;
}

}  // namespace

bool RasterizeSolidBox(rcContext& context, rcHeightfield& heightfield, const NavSolidBox& box, float walkableSlope,
                       int flagMergeThreshold) {
  if (AlignedWithWorld(box.axes)) return FillAlignedBox(context, heightfield, box, walkableSlope, flagMergeThreshold);
  return RasterizeTurnedBox(context, heightfield, box, walkableSlope, flagMergeThreshold);
}

}  // namespace engine
