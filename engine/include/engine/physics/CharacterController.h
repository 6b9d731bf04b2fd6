#pragma once
// An upright capsule moved by code with collision: Move slides along walls and floors, climbs
// steps up to stepOffset, and reports whether the last move ended on ground. It is a collider
// too, so triggers see it. Gravity is the caller's business.
#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
 public:
  enum Flags { None = 0, Sides = 1, Above = 2, Below = 4 };

  float radius = 0.5f;
  float height = 2.0f;
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;  // degrees: steeper surfaces count as walls
  float skinWidth = 0.02f;   // distance kept from surfaces

  void Reflect(Reflector& r) override;
  ShapeDesc Shape(const glm::vec3& lossyScale) const override;

  // Moves by delta (world units) and returns what the move touched (Flags bits).
  int Move(const glm::vec3& delta);
  bool isGrounded() const { return isGrounded_; }
  int collisionFlags() const { return lastFlags_; }

 private:
  bool isGrounded_ = false;
  int lastFlags_ = None;
};

}  // namespace engine
