#pragma once
#include "Model.h"

#include <glm/glm.hpp>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace modelgen {

// The look of the faces that a shape adds: where they go, their colour and material, and how much
// each face's brightness may vary (a small per-face variation gives the hand-cut low-poly look).
struct FaceStyle {
  glm::mat4 transform{1.0f};
  glm::vec3 color{1.0f};  // linear RGB
  int material = 0;
  float variation = 0.0f;
};

// Collects flat-shaded polygons of one node, one primitive per material. Each polygon gets its
// own vertices and the normal of its plane; a transform that mirrors flips the winding back so
// faces keep pointing outward.
class MeshBuilder {
 public:
  // A convex polygon, counter-clockwise seen from outside. Degenerate polygons are skipped.
  void AddPolygon(std::span<const glm::vec3> points, const FaceStyle& style);
  // A polygon with its own triangulation (indices into points), for concave outlines.
  void AddTriangulated(std::span<const glm::vec3> points, std::span<const std::array<int, 3>> triangles,
                       const FaceStyle& style);

  // Throws std::length_error if a primitive needs more vertices than 16-bit indices reach.
  std::vector<MeshPrimitive> TakePrimitives();

 private:
  MeshPrimitive& PrimitiveFor(int material);
  static glm::u8vec4 FaceColor(const FaceStyle& style, glm::vec3 centre);

  std::vector<MeshPrimitive> primitives_;
};

}  // namespace modelgen
