/*
 * Turns polygons into flat-shaded triangles, gathered into one MeshPrimitive per material.
 * AddPolygon drops repeated corners and cuts a fan, then hands over to AddTriangulated, which
 * transforms the points, settles the winding, derives one normal and one colour and appends the
 * vertices and indices. Faces accumulate until TakePrimitives moves them out and leaves the
 * builder empty.
 */
#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace modelgen {
namespace {

float HashToUnit(glm::vec3 p) {
  // Deterministic per face, so a rebuild gives byte-identical files.
  auto quantise = [](float v) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 1000.0f))); };
  // Coordinates count in thousandths, so 0.5 enters as 500. Negative values wrap to large unsigned
  // ones, and the multiplications wrap as well, which is well defined for unsigned integers.
  std::uint32_t h = quantise(p.x) * 73856093u ^ quantise(p.y) * 19349663u ^ quantise(p.z) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffu) / 65535.0f;
}

std::vector<glm::vec3> Transform(std::span<const glm::vec3> points, const glm::mat4& transform) {
  std::vector<glm::vec3> out;
  out.reserve(points.size());
  for (const glm::vec3& p : points) out.emplace_back(transform * glm::vec4(p, 1.0f));
  return out;
}

}  // namespace

void MeshBuilder::AddPolygon(std::span<const glm::vec3> points, const FaceStyle& style) {
  // Revolved and pole faces repeat a corner; dropping it avoids zero-area triangles.
  std::vector<glm::vec3> distinct;
  for (const glm::vec3& p : points)
    if (distinct.empty() || glm::length(p - distinct.back()) > 1e-6f) distinct.push_back(p);
  while (distinct.size() > 1 && glm::length(distinct.front() - distinct.back()) <= 1e-6f) distinct.pop_back();
  if (distinct.size() < 3) return;
  std::vector<std::array<int, 3>> fan;
  // Four corners give {0, 1, 2} and {0, 2, 3}. A fan from corner 0 covers the outline correctly
  // only if it is convex.
  for (int i = 1; i + 1 < static_cast<int>(distinct.size()); ++i) fan.push_back({0, i, i + 1});
  AddTriangulated(distinct, fan, style);
}

void MeshBuilder::AddTriangulated(std::span<const glm::vec3> points,
                                  std::span<const std::array<int, 3>> triangles,
                                  const FaceStyle& style) {
  std::vector<glm::vec3> world = Transform(points, style.transform);
  // A mirroring transform turns counter-clockwise triangles clockwise; swap them back.
  const bool isMirrored = glm::determinant(glm::mat3(style.transform)) < 0.0f;
  std::vector<std::array<int, 3>> ordered(triangles.begin(), triangles.end());
  if (isMirrored)
    for (auto& t : ordered) std::swap(t[1], t[2]);
  // The normal follows the triangles as they will be drawn, so it can never disagree with them.
  glm::vec3 normal(0.0f);
  // Each cross product is twice its triangle's area long, so large triangles dominate the sum and
  // slivers hardly tilt it.
  for (const auto& t : ordered) normal += glm::cross(world[t[1]] - world[t[0]], world[t[2]] - world[t[0]]);
  const float length = glm::length(normal);
  // Written as a negated comparison so that a NaN length is rejected too.
  if (!(length > 1e-9f)) return;
  normal /= length;

  glm::vec3 centre(0.0f);
  for (const glm::vec3& p : world) centre += p;
  centre /= static_cast<float>(world.size());
  // The centre is taken after the transform, so a mirrored copy can get other shades than its
  // original.
  const glm::u8vec4 color = FaceColor(style, centre);

  MeshPrimitive& primitive = PrimitiveFor(style.material);
  const std::size_t base = primitive.positions.size();
  // The highest index is 65535, so 65536 vertices still fit: a base of 65533 plus 3 passes, 65534
  // plus 3 throws. The check precedes the appending, so no face is stored in part.
  if (base + world.size() > std::numeric_limits<std::uint16_t>::max() + 1u)
    throw std::length_error("more than 65536 vertices in one part; split it into several parts");
  for (const glm::vec3& p : world) {
    primitive.positions.push_back(p);
    primitive.normals.push_back(normal);
    primitive.colors.push_back(color);
  }
  for (const auto& triangle : ordered)
    for (int corner : triangle) primitive.indices.push_back(static_cast<std::uint16_t>(base + corner));
}

std::vector<MeshPrimitive> MeshBuilder::TakePrimitives() {
  std::vector<MeshPrimitive> out;
  for (MeshPrimitive& primitive : primitives_)
    if (!primitive.indices.empty()) out.push_back(std::move(primitive));
  primitives_.clear();
  return out;
}

// The reference holds only until another material adds a primitive, because the vector may then
// reallocate.
MeshPrimitive& MeshBuilder::PrimitiveFor(int material) {
  for (MeshPrimitive& primitive : primitives_)
    if (primitive.material == material) return primitive;
  primitives_.push_back(MeshPrimitive{material, {}, {}, {}, {}});
  return primitives_.back();
}

glm::u8vec4 MeshBuilder::FaceColor(const FaceStyle& style, glm::vec3 centre) {
  // The hash is stretched from 0..1 to -1..1: with a variation of 0.1 the shade runs from 0.9 to
  // 1.1, and a hash of 0.5 leaves the colour unchanged.
  float shade = 1.0f + style.variation * (HashToUnit(centre) * 2.0f - 1.0f);
  glm::vec3 c = glm::clamp(style.color * shade, 0.0f, 1.0f);
  return {static_cast<std::uint8_t>(std::lround(c.r * 255.0f)),
          static_cast<std::uint8_t>(std::lround(c.g * 255.0f)),
          static_cast<std::uint8_t>(std::lround(c.b * 255.0f)), 255};
}

}  // namespace modelgen
