#pragma once
// A collision volume on a game object, on the object's layer. A trigger reports other colliders
// that enter and leave it (Component::OnTriggerEnter/Exit, on both objects, after the physics
// step) and does not block movement. Contacts count only where at least one side can move: an
// object with a CharacterController or Rigidbody (itself or above it). Switching a collider off
// delivers the leave of its contacts in the next step; a destroyed collider's contacts are simply
// forgotten.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

struct ColliderBody;

// The collider's volume in world units, with the object's scale applied.
struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
  glm::vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;           // sphere, capsule
  float height = 2.0f;           // capsule: total height, caps included, along Y
  bool operator==(const ShapeDesc&) const = default;
};

// An upright capsule's volume under the object's scale: the radius follows the wider horizontal
// axis, the height the vertical one, and the height never drops below the two caps.
ShapeDesc UprightCapsule(float radius, float height, const glm::vec3& lossyScale);

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  glm::vec3 center{0.0f};  // in the object's local space
  bool isTrigger = false;

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  virtual ShapeDesc Shape(const glm::vec3& lossyScale) const = 0;
  // World position of the volume's centre.
  glm::vec3 worldCenter() const;
  bool canMove() const;

 private:
  // The physics world's own: the Bullet object behind the volume, and the number that orders
  // contacts.
  friend class PhysicsWorld;
  friend class CharacterController;
  std::unique_ptr<ColliderBody> body;
  std::uint64_t id = 0;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};
  void Reflect(Reflector& r) override;
  ShapeDesc Shape(const glm::vec3& lossyScale) const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  void Reflect(Reflector& r) override;
  ShapeDesc Shape(const glm::vec3& lossyScale) const override;
};

// Upright capsule (along the object's Y axis).
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  void Reflect(Reflector& r) override;
  ShapeDesc Shape(const glm::vec3& lossyScale) const override;
};

// Marks an object as one that moves (by code, a tween or a navigation agent) so its colliders
// take part in trigger contacts.
class Rigidbody : public Component {
 public:
  bool isKinematic = true;
  void Reflect(Reflector& r) override { r.Field("isKinematic", isKinematic); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
