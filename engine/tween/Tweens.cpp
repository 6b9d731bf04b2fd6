/*
 * Builds the motion behind each kind of transform tween and hands it to the TweenSystem, which
 * owns and steps it; the caller gets back a small handle around its key. Position and scale tweens
 * pass through Vector or Axis into To, which wraps a getter and setter in a ValueMotion owned by
 * the transform's game object. Rotations use a RotationMotion and sequences a SequenceMotion
 * instead. The kill functions forward to the same system.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RotationMotion.h"
#include "engine/tween/SequenceMotion.h"

namespace engine::tween {
namespace {

// The getters and setters below capture the transform itself: ValueMotion calls them only while
// the transform's game object (the owner) is alive.
Tween Vector(Transform& t, glm::vec3 (*get)(const Transform&), void (*set)(Transform&, const glm::vec3&),
             const glm::vec3& end, float seconds) {
  // The lambdas outlive this call, so they copy the pointer and the function pointers.
  Transform* at = &t;
  return To<glm::vec3>(t.gameObject(), [at, get] { return get(*at); },
                       [at, set](const glm::vec3& v) { set(*at, v); }, end, seconds);
}

Tween Axis(Transform& t, bool world, int axis, float end, float seconds) {
  Transform* at = &t;
  // Returns a copy, so the setter can change one component of it without touching the transform.
  auto get = [at, world] { return world ? at->position() : at->localPosition; };
  return To<float>(
      t.gameObject(), [get, axis] { return get()[axis]; },
      [at, get, world, axis](const float& v) {
        // Reads the position afresh at every step and replaces one component, so a MoveX and a
        // MoveY can run together. With axis 1 and v 7, (3, 5, 0) becomes (3, 7, 0).
        glm::vec3 p = get();
        p[axis] = v;
        if (world) {
          at->SetPosition(p);
        } else {
          at->localPosition = p;
        }
      },
      end, seconds);
}

// Plain functions give properties and fields the one signature that Vector takes.
glm::vec3 WorldPosition(const Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, const glm::vec3& p) { t.SetPosition(p); }
glm::vec3 LocalPosition(const Transform& t) { return t.localPosition; }
void SetLocalPosition(Transform& t, const glm::vec3& p) { t.localPosition = p; }
glm::vec3 LocalScale(const Transform& t) { return t.localScale; }
void SetLocalScale(Transform& t, const glm::vec3& s) { t.localScale = s; }

Tween Rotation(Transform& t, const glm::vec3& euler, float seconds, RotateMode mode, RotationMotion::Space space) {
  return Tween(TweenSystem::Instance().Add(std::make_unique<RotationMotion>(t, euler, seconds, mode, space)));
}

// Component indices into glm::vec3, as Axis uses them.
constexpr int kX = 0, kY = 1, kZ = 2;

}  // namespace

Tween Move(Transform& t, const glm::vec3& position, float seconds) {
  return Vector(t, WorldPosition, SetWorldPosition, position, seconds);
}
Tween MoveX(Transform& t, float x, float seconds) { return Axis(t, true, kX, x, seconds); }
Tween MoveY(Transform& t, float y, float seconds) { return Axis(t, true, kY, y, seconds); }
Tween MoveZ(Transform& t, float z, float seconds) { return Axis(t, true, kZ, z, seconds); }

Tween LocalMove(Transform& t, const glm::vec3& localPosition, float seconds) {
  return Vector(t, LocalPosition, SetLocalPosition, localPosition, seconds);
}
Tween LocalMoveX(Transform& t, float x, float seconds) { return Axis(t, false, kX, x, seconds); }
Tween LocalMoveY(Transform& t, float y, float seconds) { return Axis(t, false, kY, y, seconds); }
Tween LocalMoveZ(Transform& t, float z, float seconds) { return Axis(t, false, kZ, z, seconds); }

// The factor fills all three axes, so an uneven scale evens out on the way: from (1, 2, 1) to 3,
// an eased 0.5 gives (2, 2.5, 2).
Tween Scale(Transform& t, float scale, float seconds) { return Scale(t, glm::vec3(scale), seconds); }
Tween Scale(Transform& t, const glm::vec3& scale, float seconds) {
  return Vector(t, LocalScale, SetLocalScale, scale, seconds);
}

Tween Rotate(Transform& t, const glm::vec3& eulerDegrees, float seconds, RotateMode mode) {
  return Rotation(t, eulerDegrees, seconds, mode, RotationMotion::Space::World);
}
Tween LocalRotate(Transform& t, const glm::vec3& eulerDegrees, float seconds, RotateMode mode) {
  return Rotation(t, eulerDegrees, seconds, mode, RotationMotion::Space::Local);
}

Sequence NewSequence() { return Sequence(TweenSystem::Instance().Add(std::make_unique<SequenceMotion>())); }

int KillTweensOf(const Object& target, bool complete) {
  return TweenSystem::Instance().KillTweensOf(target, complete);
}
// Position and scale tweens record the game object as their owner, and ValueMotion::RefersTo
// compares against that, so the search must use the game object and not the transform.
int KillTweensOf(const Transform& transform, bool complete) {
  return KillTweensOf(transform.gameObject(), complete);
}
int KillById(std::string_view id, bool complete) { return TweenSystem::Instance().KillById(id, complete); }

}  // namespace engine::tween
