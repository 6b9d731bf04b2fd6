/*
 * Forwards each query to the current Engine's PhysicsWorld, leaving includeTriggers at that
 * class's default.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Engine.h"

namespace engine::Physics {

std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask) {
  return Engine::current().Get<PhysicsWorld>().OverlapSphere(center, radius, layerMask);
}

// Once results is full, further colliders are dropped in broadphase order, not by distance.
int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results, int layerMask) {
  return Engine::current().Get<PhysicsWorld>().OverlapSphere(center, radius, results, layerMask);
}

// direction may have any length above 1e-6; hit is written only on true.
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
             int layerMask) {
  return Engine::current().Get<PhysicsWorld>().Raycast(origin, direction, maxDistance, hit, layerMask);
}

}  // namespace engine::Physics
