#pragma once
// Physics internals: a collider's Bullet body and what it was last synchronised from.
#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/WorldShape.h"

namespace engine {

struct ColliderBody {
  btCollisionObject object;
  std::unique_ptr<btCollisionShape> shape;
  ShapeDesc desc;
  WorldShape volume;  // where the shape is now, for the closed-form tests
  // The world pose of the shape's centre when last synchronised.
  glm::vec3 lastCenter{0.0f};
  glm::quat lastRotation{0.0f, 0.0f, 0.0f, 0.0f};
  bool lastTrigger = false;
  bool canMove = false;
};

}  // namespace engine
