#include "game/level/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace game {

float SmoothDamp::Value(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (deltaTime <= 0) return current;
  // Exact solution of the critically damped spring, with exp(-x) approximated by a Padé-like
  // polynomial that stays stable for large steps.
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = target;
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never pass the goal: land on it and stop.
  if ((goal - current > 0.0f) == (output > goal)) {
    output = goal;
    velocity = 0;
  }
  return output;
}

float SmoothDamp::Angle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
  return Value(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float SmoothDamp::DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta < 0) delta += 360.0f;
  return delta > 180.0f ? delta - 360.0f : delta;
}

}  // namespace game
