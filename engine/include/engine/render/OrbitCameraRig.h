#pragma once
// An orbiting follow camera: it keeps its object on an orbit around followTarget and turns it to
// look at lookAtTarget (followTarget when empty) plus lookAtOffset. Two axes place it:
// horizontal, the angle around the target in degrees (0 puts the camera on the target's -Z
// side), and vertical, 0 … 1 from the bottom orbit through the middle one to the top one, each
// orbit a height above the target and a radius around it. Each frame, an axis's speed moves
// towards input × maxSpeed (reaching it over accelTime, or slowing over decelTime), and its
// value moves by that speed. Inputs hold until set again; speeds, times and orbits are scene data.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class OrbitCameraRig : public Component {
 public:
  Ref<GameObject> followTarget;
  Ref<GameObject> lookAtTarget;
  glm::vec3 lookAtOffset{0.0f, 1.0f, 0.0f};

  float horizontalValue = 0.0f;  // degrees, wraps around
  float horizontalInput = 0.0f;
  float horizontalMaxSpeed = 300.0f;  // degrees per second at input 1
  float horizontalAccelTime = 0.1f;
  float horizontalDecelTime = 0.1f;

  float verticalValue = 0.5f;  // 0 … 1
  float verticalInput = 0.0f;
  float verticalMaxSpeed = 2.0f;  // per second at input 1
  float verticalAccelTime = 0.2f;
  float verticalDecelTime = 0.1f;

  glm::vec2 topOrbit{4.5f, 1.75f};     // height, radius
  glm::vec2 middleOrbit{2.5f, 5.0f};
  glm::vec2 bottomOrbit{0.4f, 3.0f};
  float followDamping = 0.0f;  // seconds to close most of a gap; 0 follows rigidly

  // Added to the placed camera each frame and taken off again before the next placement, so a
  // shake moves the view without the follow damping carrying it along.
  glm::vec3 shakeOffset{0.0f};

  void Reflect(Reflector& r) override;
  void LateUpdate() override;

  // Advances the axes by dt and places the camera (LateUpdate does this each frame).
  void Step(float dt);
  // The height and radius of the orbit at a vertical value.
  glm::vec2 OrbitAt(float vertical) const;
  // Where the camera sits for the current axis values, before damping.
  glm::vec3 DesiredPosition() const;

 private:
  float horizontalSpeed_ = 0.0f;
  float verticalSpeed_ = 0.0f;
  bool placed_ = false;
  glm::vec3 appliedShake_{0.0f};
};

}  // namespace engine
