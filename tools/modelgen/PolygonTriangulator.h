#pragma once
#include <glm/glm.hpp>
#include <array>
#include <span>
#include <vector>

namespace modelgen {

// Ear-clipping triangulation of a simple 2D outline (convex or concave, no holes). Returns
// counter-clockwise triangles as indices into the outline whatever the outline's own winding;
// an outline that crosses itself yields whatever ears could be cut.
class PolygonTriangulator {
 public:
  static std::vector<std::array<int, 3>> Triangulate(std::span<const glm::vec2> outline);
  static float SignedArea(std::span<const glm::vec2> outline);

 private:
  static bool IsEar(std::span<const glm::vec2> outline, const std::vector<int>& ring, std::size_t at);
};

}  // namespace modelgen
