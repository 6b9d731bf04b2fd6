#pragma once
// Easing curves: how a tween's progress through one loop (0 at the start, 1 at the end) turns
// into the share of the change it has made. Every curve gives exactly 0 at 0 and 1 at 1; the Back
// curves overshoot in between (OutBack passes 1 and settles back, InBack dips below 0 first).
namespace engine::tween {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
};

// What a tween uses when none is set: fast at first, gently settling at the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t outside [0, 1] is clamped into it.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
