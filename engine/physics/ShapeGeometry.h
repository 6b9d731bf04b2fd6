#pragma once
// Physics internals: exact distances and sweeps between collider volumes, for the pairs that
// have a closed form. That is every pair with a sphere in it; two capsules whose axes are
// parallel; a capsule and a box when the capsule's axis runs along one of the box's axes (an
// upright capsule and any box turned only about the vertical). Level geometry and the characters
// on it are mostly such pairs, and these answer them for a small fraction of what Bullet's
// general GJK costs; the rest (a tilted box against a capsule, box against box) are left to
// Bullet and come back as nullopt here.
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/WorldShape.h"

namespace engine {

struct Separation {
  float distance = 0;         // between the surfaces; negative: how deep they overlap
  glm::vec3 normal{0, 1, 0};  // unit, from b towards a: the way to push a out of b
};

struct SweepContact {
  bool hit = false;
  float fraction = 1;         // of the motion where the gap first closes to the tolerance
  glm::vec3 normal{0, 1, 0};  // the target's surface normal there, facing the moving volume
};

// How far apart two volumes are.
std::optional<Separation> Separate(const WorldShape& a, const WorldShape& b);

// A round volume moving by `motion` towards a still target: where along the motion the gap
// between them first closes to `tolerance`. Already that close at the start is a contact at
// fraction 0, with the normal of the start; the caller decides whether moving away from it
// counts.
std::optional<SweepContact> Sweep(const WorldShape& moving, const glm::vec3& motion, const WorldShape& target,
                                  float tolerance);

}  // namespace engine
