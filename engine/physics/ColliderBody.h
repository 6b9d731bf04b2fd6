#pragma once
// Physics internals: a collider's Bullet body and what it was last synchronised from.
#include <cstdint>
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
  // What the pose was last synchronised from: a root object's own local pose and centre, or the
  // world pose of the centre of an object under a parent.
  struct PoseKey {
    glm::vec3 position{0.0f};
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{0.0f};
    glm::vec3 center{0.0f};
    bool operator==(const PoseKey&) const = default;
  } lastKey;
  // For an object under a parent: its transform's world stamp and the centre at that sync, so an
  // object whose chain has not moved skips walking it.
  std::uint64_t lastWorldStamp = 0;
  glm::vec3 lastCenter{0.0f};
  bool lastTrigger = false;
  bool canMove = false;
};

}  // namespace engine
