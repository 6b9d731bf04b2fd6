/*
 * Drives a camera around a target on a path blended from three orbits, each a height and a
 * distance. LateUpdate hands the frame time to Step, which eases the two input axes into speeds,
 * adds them to the horizontal angle and vertical value, and moves the transform towards
 * DesiredPosition before aiming it. The speeds, the shake last added and whether the rig has been
 * placed carry over between steps.
 */
#include "engine/render/OrbitCameraRig.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

float Approach(float speed, float target, float accelTime, float decelTime, float dt) {
  // A target of larger magnitude uses the acceleration time, anything else the deceleration time.
  // With speed 0, target 100, time 0.2 and dt 0.05 the result is 25; a dt beyond the time lands
  // exactly on the target.
  float time = std::abs(target) > std::abs(speed) ? accelTime : decelTime;
  return time <= 0 ? target : speed + (target - speed) * std::min(1.0f, dt / time);
}

}  // namespace

void OrbitCameraRig::Reflect(Reflector& r) {
  r.Field("followTarget", followTarget);
  r.Field("lookAtTarget", lookAtTarget);
  r.Field("lookAtOffset", lookAtOffset);
  r.Field("horizontalValue", horizontalValue);
  r.Field("horizontalInput", horizontalInput);
  r.Field("horizontalMaxSpeed", horizontalMaxSpeed);
  r.Field("horizontalAccelTime", horizontalAccelTime);
  r.Field("horizontalDecelTime", horizontalDecelTime);
  r.Field("verticalValue", verticalValue);
  r.Field("verticalInput", verticalInput);
  r.Field("verticalMaxSpeed", verticalMaxSpeed);
  r.Field("verticalAccelTime", verticalAccelTime);
  r.Field("verticalDecelTime", verticalDecelTime);
  r.Field("topOrbit", topOrbit);
  r.Field("middleOrbit", middleOrbit);
  r.Field("bottomOrbit", bottomOrbit);
  r.Field("followDamping", followDamping);
}

void OrbitCameraRig::LateUpdate() { Step(Time::deltaTime()); }

glm::vec2 OrbitCameraRig::OrbitAt(float vertical) const {
  float v = std::clamp(vertical, 0.0f, 1.0f);
  // Each half of the range is stretched to 0..1, so 0.75 lies midway between the middle and top
  // orbits.
  return v < 0.5f ? glm::mix(bottomOrbit, middleOrbit, v * 2.0f) : glm::mix(middleOrbit, topOrbit, (v - 0.5f) * 2.0f);
}

glm::vec3 OrbitCameraRig::DesiredPosition() const {
  glm::vec3 target = followTarget ? followTarget->transform().position() : transform().position();
  glm::vec2 orbit = OrbitAt(verticalValue);
  float angle = glm::radians(horizontalValue);
  // Angle 0 puts the camera on the target's -Z side, and 90 degrees on its +X side.
  return target + glm::vec3(std::sin(angle) * orbit.y, orbit.x, -std::cos(angle) * orbit.y);
}

void OrbitCameraRig::Step(float dt) {
  if (dt > 0) {
    horizontalSpeed_ = Approach(horizontalSpeed_, horizontalInput * horizontalMaxSpeed, horizontalAccelTime,
                                horizontalDecelTime, dt);
    horizontalValue = std::fmod(horizontalValue + horizontalSpeed_ * dt, 360.0f);
    // fmod keeps the sign of its input, so -10 becomes 350 here, while 370 has already become 10.
    if (horizontalValue < 0) horizontalValue += 360.0f;
    verticalSpeed_ = Approach(verticalSpeed_, verticalInput * verticalMaxSpeed, verticalAccelTime, verticalDecelTime, dt);
    verticalValue = std::clamp(verticalValue + verticalSpeed_ * dt, 0.0f, 1.0f);
  }
  if (!followTarget) return;
  glm::vec3 desired = DesiredPosition();
  Transform& t = transform();
  // Last step's shake comes off first; otherwise damping would start from the shaken position and
  // the offsets would pile up.
  t.SetPosition(t.position() - appliedShake_);
  // The exponential makes the easing independent of frame rate: a dt equal to followDamping closes
  // about 63% of the gap. The first placement jumps straight to the goal.
  if (followDamping > 0 && placed_ && dt > 0) t.SetPosition(glm::mix(t.position(), desired, 1.0f - std::exp(-dt / followDamping)));
  else t.SetPosition(desired);
  placed_ = true;
  t.SetPosition(t.position() + shakeOffset);
  appliedShake_ = shakeOffset;
  GameObject* look = lookAtTarget ? lookAtTarget.get() : followTarget.get();
  t.LookAt(look->transform().position() + lookAtOffset);
}

}  // namespace engine
