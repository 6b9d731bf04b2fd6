/*
 * Enabling a collider registers it with the PhysicsWorld, which then calls back canMove() and
 * Shape() to fill its body. Shape() is asked again at each sync, so a changed size or scale needs
 * no notice from here. A Rigidbody has no volume; switching it only makes the world recheck which
 * colliders can move.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Defined here because destroying body needs the complete ColliderBody, which the header only
// declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Reflect(Reflector& r) {
  r.Field("center", center);
  r.Field("isTrigger", isTrigger);
}

void Collider::OnEnable() { Engine::current().Get<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = Engine::current().Find<PhysicsWorld>()) world->Unregister(*this);
}

glm::vec3 Collider::worldCenter() const { return transform().TransformPoint(center); }

// The world caches this answer in the body, so a change counts only after Register or
// RefreshMobility.
bool Collider::canMove() const {
  return gameObject().GetComponentInParent<CharacterController>() || gameObject().GetComponentInParent<Rigidbody>();
}

void Rigidbody::OnEnable() { Engine::current().Get<PhysicsWorld>().RefreshMobility(gameObject()); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = Engine::current().Find<PhysicsWorld>()) world->RefreshMobility(gameObject());
}

void BoxCollider::Reflect(Reflector& r) {
  Collider::Reflect(r);
  r.Field("size", size);
}

ShapeDesc BoxCollider::Shape(const glm::vec3& s) const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  // abs keeps the extents positive under a mirroring scale: size 2 at scale -3 gives 3.
  d.halfExtents = glm::abs(size * s) * 0.5f;
  return d;
}

void SphereCollider::Reflect(Reflector& r) {
  Collider::Reflect(r);
  r.Field("radius", radius);
}

ShapeDesc SphereCollider::Shape(const glm::vec3& s) const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Sphere;
  glm::vec3 a = glm::abs(s);
  d.radius = radius * std::max({a.x, a.y, a.z});
  return d;
}

void CapsuleCollider::Reflect(Reflector& r) {
  Collider::Reflect(r);
  r.Field("radius", radius);
  r.Field("height", height);
}

ShapeDesc UprightCapsule(float radius, float height, const glm::vec3& lossyScale) {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  glm::vec3 a = glm::abs(lossyScale);
  d.radius = radius * std::max(a.x, a.z);
  // Radius 0.5 and height 2 at scale (3, 1, 1) give radius 1.5 and height 3, a plain sphere.
  d.height = std::max(height * a.y, 2 * d.radius);
  return d;
}

ShapeDesc CapsuleCollider::Shape(const glm::vec3& s) const { return UprightCapsule(radius, height, s); }

}  // namespace engine
