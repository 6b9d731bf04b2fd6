#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
// The usual Back constant: an overshoot of about 10 % of the change.
constexpr float kBackOvershoot = 1.70158f;

float InOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InSine(float t) { return 1 - std::cos(t * kHalfPi); }
float InBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
// Each Out curve is its In curve played backwards: out(t) = 1 - in(1 - t).
float Out(float t, float (*in)(float)) { return 1 - in(1 - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are exact whatever the curve's rounding, so a finished tween shows its end value.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return Out(t, InQuad);
    case Ease::InOutQuad: return InOut(t, InQuad);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return Out(t, InCubic);
    case Ease::InOutCubic: return InOut(t, InCubic);
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return (1 - std::cos(t * 2 * kHalfPi)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(t, InBack);
  }
  return t;
}

}  // namespace engine::tween
