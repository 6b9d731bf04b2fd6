#pragma once
// Starting tweens. Each function starts a tween that plays at once and returns its handle; chain
// settings on it (see TweenControls):
//   tween::LocalMoveY(arrow, y + 20, 0.5f).SetLoops(-1, LoopType::Yoyo).SetAutoKill(false);
//   tween::Rotate(star, {0, 0, 360}, 0.5f, RotateMode::FullTurns);
//
// A tween runs from the value its target shows when it first moves (after its delay) to the
// given end, over seconds of scaled time, with the default ease (OutQuad). A duration of 0 or
// less jumps to the end at the next step (even while the time scale is 0) and completes; its
// loops are ignored. Positions and scales are in the transform's units, angles in degrees.
//
// Lifetime: a transform tween stops, silently, once the transform's object is destroyed; a value
// tween once its owner is. Nothing of a destroyed object is touched after that, callbacks
// included. Tweens run on inactive objects too.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueMotion.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace engine::tween {

// World position; the single-axis forms leave the other two axes as they are at every step.
Tween Move(Transform& transform, const glm::vec3& position, float seconds);
Tween MoveX(Transform& transform, float x, float seconds);
Tween MoveY(Transform& transform, float y, float seconds);
Tween MoveZ(Transform& transform, float z, float seconds);

// Position relative to the parent.
Tween LocalMove(Transform& transform, const glm::vec3& localPosition, float seconds);
Tween LocalMoveX(Transform& transform, float x, float seconds);
Tween LocalMoveY(Transform& transform, float y, float seconds);
Tween LocalMoveZ(Transform& transform, float z, float seconds);

// Local scale: the same factor on all three axes, or one per axis.
Tween Scale(Transform& transform, float scale, float seconds);
Tween Scale(Transform& transform, const glm::vec3& scale, float seconds);

// World or local rotation to Euler angles in degrees (see RotateMode).
Tween Rotate(Transform& transform, const glm::vec3& eulerDegrees, float seconds,
             RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float seconds,
                  RotateMode mode = RotateMode::Shortest);

// A free value (float, vec2, vec3 or vec4 such as a colour) through a getter and a setter: the
// getter gives the start when the tween first moves, the setter receives every step's value. The
// owner (a component or game object) bounds their lifetime: neither is called once it is gone.
template <Tweenable T>
Tween To(const Object& owner, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float seconds) {
  return Tween(TweenSystem::Instance().Add(
      std::make_unique<ValueMotion<T>>(owner, std::move(getter), std::move(setter), end, seconds)));
}

// The same from a fixed start value: the setter receives from … to.
template <Tweenable T>
Tween Value(const Object& owner, const T& from, const T& to, float seconds,
            std::type_identity_t<std::function<void(const T&)>> setter) {
  return To<T>(owner, [from] { return from; }, std::move(setter), to, seconds);
}

// An empty sequence that plays at once (from the next step) as its entries allow.
Sequence NewSequence();

// Removes every tween of target (its transform's tweens for a game object, tweens linked to it,
// sequences holding any of those), after jumping them to their end when complete is true.
// Returns how many were removed.
int KillTweensOf(const Object& target, bool complete = false);
int KillTweensOf(const Transform& transform, bool complete = false);
// Removes every tween whose id (SetId) is id. Returns how many were removed.
int KillById(std::string_view id, bool complete = false);

}  // namespace engine::tween
