/*
 * Cuts a polygon into triangles by removing one convex, unobstructed corner at a time from a ring
 * of vertex indices. Triangulate first orders the ring counter-clockwise using SignedArea, because
 * IsEar recognises convex corners only in that direction. The triangles refer to the caller's
 * outline, whose points are never changed.
 */
#include "PolygonTriangulator.h"

namespace modelgen {
namespace {

// Positive when c lies to the left of the line from a to b, zero when the three are in line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Points on an edge count as inside, so a vertex touching a candidate ear blocks it.
bool Inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float PolygonTriangulator::SignedArea(std::span<const glm::vec2> outline) {
  float area = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2& a = outline[i];
    const glm::vec2& b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

std::vector<std::array<int, 3>> PolygonTriangulator::Triangulate(std::span<const glm::vec2> outline) {
  std::vector<int> ring;
  // Reversing the indices, 3, 2, 1, 0 for four points, gives clockwise input the expected
  // direction.
  const bool isClockwise = SignedArea(outline) < 0.0f;
  for (int i = 0; i < static_cast<int>(outline.size()); ++i)
    ring.push_back(isClockwise ? static_cast<int>(outline.size()) - 1 - i : i);

  std::vector<std::array<int, 3>> triangles;
  std::size_t failures = 0;
  std::size_t at = 0;
  // One full round without an ear ends the loop. Each cut resets the count, since it may turn a
  // neighbour into an ear.
  while (ring.size() > 3 && failures < ring.size()) {
    if (IsEar(outline, ring, at)) {
      std::size_t prev = (at + ring.size() - 1) % ring.size();
      std::size_t next = (at + 1) % ring.size();
      triangles.push_back({ring[prev], ring[at], ring[next]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
      failures = 0;
      // After the erase, "at" already denotes the following vertex and needs wrapping only at the
      // end.
      if (at >= ring.size()) at = 0;
    } else {
      at = (at + 1) % ring.size();
      ++failures;
    }
  }
  if (ring.size() == 3) triangles.push_back({ring[0], ring[1], ring[2]});
  return triangles;
}

bool PolygonTriangulator::IsEar(std::span<const glm::vec2> outline, const std::vector<int>& ring,
                                std::size_t at) {
  const std::size_t count = ring.size();
  const glm::vec2 a = outline[ring[(at + count - 1) % count]];
  const glm::vec2 b = outline[ring[at]];
  const glm::vec2 c = outline[ring[(at + 1) % count]];
  if (Cross(a, b, c) <= 0.0f) return false;  // reflex corner
  for (std::size_t i = 0; i < count; ++i) {
    if (i == at || i == (at + 1) % count || i == (at + count - 1) % count) continue;
    if (Inside(outline[ring[i]], a, b, c)) return false;
  }
  return true;
}

}  // namespace modelgen
