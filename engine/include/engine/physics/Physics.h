#pragma once
// Queries against the running game's collision world.
#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {

std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                     int layerMask = PhysicsWorld::kAllLayers);
// At most results.size() colliders into results; returns how many.
int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                  int layerMask = PhysicsWorld::kAllLayers);
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
             int layerMask = PhysicsWorld::kAllLayers);

}  // namespace engine::Physics
