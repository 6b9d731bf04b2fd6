#pragma once
// A critically damped spring toward a moving target: the value glides in without overshoot, and
// `velocity` carries the motion from one step to the next. smoothTime is roughly the time to
// reach the target. The angle form takes the shorter way round, in degrees.
#include <limits>

namespace game {

class SmoothDamp {
 public:
  static constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

  static float Value(float current, float target, float& velocity, float smoothTime, float deltaTime,
                     float maxSpeed = kNoSpeedLimit);
  static float Angle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                     float maxSpeed = kNoSpeedLimit);
  // The shortest signed turn from `from` to `to`, in −180 … 180 degrees.
  static float DeltaAngle(float from, float to);
};

}  // namespace game
