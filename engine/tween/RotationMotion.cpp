#include "engine/tween/RotationMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::tween {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Below this the turn's w is rounding noise around a half turn, whose direction is a choice.
constexpr float kHalfTurnW = 1e-6f;

double Wrap180(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

// The start angles in (−180°, 180°], so that a rotation read back as 359.99999° counts as 0°.
glm::dvec3 AnglesOf(const glm::quat& rotation) {
  glm::vec3 e = EulerFromQuat(rotation);
  return {Wrap180(e.x), Wrap180(e.y), Wrap180(e.z)};
}

// The turn as w ≥ 0 (at most half a circle); a half turn goes the positive way about the axis
// component that dominates it.
glm::quat ShortArc(glm::quat turn) {
  if (std::abs(turn.w) < kHalfTurnW) {
    glm::vec3 v(turn.x, turn.y, turn.z);
    int dominant = 0;
    for (int i = 1; i < 3; ++i)
      if (std::abs(v[i]) > std::abs(v[dominant])) dominant = i;
    return v[dominant] < 0 ? -turn : turn;
  }
  return turn.w < 0 ? -turn : turn;
}

}  // namespace

RotationMotion::RotationMotion(Transform& transform, const glm::vec3& eulerDegrees, float seconds,
                               RotateMode mode, Space space)
    : owner_(&transform.gameObject()),
      transform_(&transform),
      target_(eulerDegrees),
      duration_(seconds),
      mode_(mode),
      space_(space) {}

glm::quat RotationMotion::current() const {
  return space_ == Space::World ? transform_->rotation() : transform_->localRotation;
}

void RotationMotion::Set(const glm::quat& rotation) {
  if (space_ == Space::World) {
    transform_->SetRotation(rotation);
  } else {
    transform_->localRotation = glm::normalize(rotation);
  }
}

void RotationMotion::Begin(bool relative) {
  if (!isAlive()) return;
  glm::quat start = current();
  fromAngles_ = AnglesOf(start);
  toAngles_ = relative ? fromAngles_ + glm::dvec3(target_) : glm::dvec3(target_);
  if (mode_ != RotateMode::Shortest) return;
  from_ = glm::normalize(start);
  to_ = QuatFromEuler(glm::vec3(toAngles_));
  glm::quat turn = ShortArc(glm::normalize(to_ * glm::inverse(from_)));
  angle_ = 2 * std::acos(std::clamp(static_cast<double>(turn.w), -1.0, 1.0));
  glm::vec3 axis(turn.x, turn.y, turn.z);
  float length = glm::length(axis);
  axis_ = length > 1e-7f ? axis / length : glm::vec3(0, 1, 0);
}

void RotationMotion::Apply(const LoopPoint& point) {
  if (!isAlive()) return;
  double loopsDone = point.loopType == LoopType::Incremental ? point.loop : 0;
  double turns = loopsDone + point.eased;
  Set(mode_ == RotateMode::Shortest ? ShortestAt(turns) : FullTurnsAt(turns));
}

glm::quat RotationMotion::ShortestAt(double turns) const {
  // turns counts whole changes: 1 is the end of the first loop, 2 the end of the second.
  if (turns == 1) return to_;
  double angle = std::fmod(angle_ * turns, kTwoPi);
  return glm::angleAxis(static_cast<float>(angle), axis_) * from_;
}

glm::quat RotationMotion::FullTurnsAt(double turns) const {
  glm::dvec3 angles = fromAngles_ + (toAngles_ - fromAngles_) * turns;
  if (turns == 1) angles = toAngles_;
  for (int i = 0; i < 3; ++i) angles[i] = std::fmod(angles[i], 360.0);
  return QuatFromEuler(glm::vec3(angles));
}

}  // namespace engine::tween
