/*
 * Samples Evaluate directly, with no engine or clock involved. One test walks a list of curves and
 * demands exact ends, because tweens are expected to land on their end value; the other compares a
 * table of inner points within a small tolerance. A new curve needs an entry in both tables to be
 * covered here.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::tween {
namespace {

constexpr Ease kEveryEase[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad,  Ease::InOutQuad,
                               Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                               Ease::OutSine,  Ease::InOutSine, Ease::InBack,   Ease::OutBack};

TEST(TweenEase, EveryCurveStartsExactlyAtZeroAndEndsExactlyAtOne) {
  for (Ease ease : kEveryEase) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    // Progress outside 0 to 1 is held at the nearer end, even for the Back curves that overshoot
    // in between.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
  }
}

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(TweenEase, PointsInBetweenFollowEachCurve) {
  // This is the sine and cosine of 45°, about 0.7071, so InSine at its midpoint is 1 - 0.7071 =
  // 0.2929.
  const float halfRoot2 = std::sqrt(2.0f) / 2;
  const EasePoint points[] = {
      {Ease::Linear, 0.5f, 0.5f},           {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 0.4375f},      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.5f, 0.5f},        {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InSine, 0.5f, 1 - halfRoot2},  {Ease::OutSine, 0.5f, halfRoot2},
      {Ease::InOutSine, 0.5f, 0.5f},        {Ease::InOutSine, 0.25f, (1 - halfRoot2) / 2},
      // The Back curves overshoot: below 0 on the way in, above 1 on the way out.
      {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const EasePoint& p : points) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(p.ease) << " at " << p.t);
    EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f);
  }
}

}  // namespace
}  // namespace engine::tween
