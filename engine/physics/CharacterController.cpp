#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 3;
constexpr float kMinMove = 1e-5f;

}  // namespace

void CharacterController::Reflect(Reflector& r) {
  Collider::Reflect(r);
  r.Field("radius", radius);
  r.Field("height", height);
  r.Field("stepOffset", stepOffset);
  r.Field("slopeLimit", slopeLimit);
  r.Field("skinWidth", skinWidth);
}

ShapeDesc CharacterController::Shape(const glm::vec3& s) const { return UprightCapsule(radius, height, s); }

int CharacterController::Move(const glm::vec3& delta) {
  auto& world = Engine::current().Get<PhysicsWorld>();
  if (!body || !isActiveAndEnabled()) {
    transform().Translate(delta);
    return None;
  }
  world.SyncCollider(*this);
  ShapeDesc shape = Shape(transform().lossyScale());
  float groundNormalY = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 89.0f)));
  glm::vec3 pos = worldCenter();
  glm::vec3 offset = pos - transform().position();
  int flags = None;

  // Sweeps cannot start inside another collider; when one is stuck at its very start, something
  // has moved into the capsule, and it is pushed out before the move goes on.
  int pushes = 0;
  auto depenetrate = [&] {
    bool moved = false;
    for (; pushes < kDepenetrationIterations; ++pushes) {
      glm::vec3 push = world.Depenetration(*this, pos);
      if (glm::length(push) < kMinMove) break;
      pos += push;
      moved = true;
    }
    return moved;
  };

  // One straight move with sliding; a vertical move stops on walkable ground instead of sliding
  // down it, so standing on a slope does not creep.
  auto slide = [&](glm::vec3 motion, bool vertical) {
    glm::vec3 start = pos;
    for (int i = 0; i < kSlideIterations; ++i) {
      float length = glm::length(motion);
      if (length < kMinMove) break;
      SweepHit hit = world.SweepCapsule(shape.radius, shape.height, pos, pos + motion, this);
      if (hit.collider && hit.fraction <= 0.0f && depenetrate()) continue;
      if (!hit.collider) {
        pos += motion;
        break;
      }
      // Up to the contact, then skinWidth off the surface along its normal. Keeping that gap is
      // what lets a capsule at rest on the floor sweep down and meet the floor part of the way
      // along; touching it, every sweep would report a hit at its very start.
      pos += motion * hit.fraction + hit.normal * skinWidth;
      if (hit.normal.y >= groundNormalY) flags |= Below;
      else if (hit.normal.y <= -0.7f) flags |= Above;
      else flags |= Sides;
      if (vertical && hit.normal.y >= groundNormalY) break;
      glm::vec3 rest = motion * (1.0f - hit.fraction);
      motion = rest - hit.normal * glm::dot(rest, hit.normal);
    }
    return pos - start;
  };

  // Sideways first; only a move that runs into something is tried again lifted by the step
  // offset, which is how small steps are climbed without paying for the lift on open ground.
  glm::vec3 horizontal(delta.x, 0.0f, delta.z);
  float raised = 0;
  glm::vec3 start = pos;
  slide(horizontal, false);
  if ((flags & Sides) && stepOffset > 0) {
    pos = start;
    flags = None;
    raised = slide({0, stepOffset, 0}, true).y;
    flags &= ~Below;
    slide(horizontal, false);
  }
  slide({0, delta.y - raised, 0}, true);

  transform().SetPosition(pos - offset);
  world.SyncCollider(*this);
  lastFlags_ = flags;
  isGrounded_ = (flags & Below) != 0;
  return flags;
}

}  // namespace engine
