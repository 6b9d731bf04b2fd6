#pragma once
// Physics internals: a collider's volume placed in the world, in the form the closed-form shape
// tests (ShapeGeometry.h) take. Round volumes, spheres and capsules alike, are the points within
// `radius` of a segment: the centre ± halfSegment along axes[1], which is zero long for a sphere.
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

struct WorldShape {
  ShapeDesc::Kind kind = ShapeDesc::Kind::Box;
  glm::vec3 center{0.0f};
  glm::mat3 axes{1.0f};         // columns: the volume's own x, y and z axes in the world
  glm::vec3 halfExtents{0.5f};  // box
  float radius = 0;             // sphere, capsule
  float halfSegment = 0;        // capsule: from its centre to either cap's centre

  static WorldShape Of(const ShapeDesc& desc, const glm::vec3& center, const glm::mat3& axes) {
    WorldShape s;
    s.kind = desc.kind;
    s.center = center;
    s.axes = axes;
    s.halfExtents = desc.halfExtents;
    s.radius = desc.radius;
    s.halfSegment = desc.kind == ShapeDesc::Kind::Capsule ? glm::max(0.0f, desc.height * 0.5f - desc.radius) : 0.0f;
    return s;
  }

  bool isRound() const { return kind != ShapeDesc::Kind::Box; }
  // Half the size of its bounding box along the world's axes.
  glm::vec3 halfBounds() const {
    if (isRound()) return glm::abs(axis()) * halfSegment + glm::vec3(radius);
    return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z;
  }
  glm::vec3 axis() const { return axes[1]; }
  glm::vec3 segmentStart() const { return center - axis() * halfSegment; }
  glm::vec3 segmentEnd() const { return center + axis() * halfSegment; }
};

}  // namespace engine
