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
  glm::mat4 lastWorld{0.0f};   // for objects with a parent
  glm::vec3 lastPosition{0.0f}, lastScale{0.0f};  // for root objects, whose local pose is the world's
  glm::quat lastRotation{0.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 lastCenter{0.0f};
  bool lastTrigger = false;
  bool canMove = false;
};

}  // namespace engine
