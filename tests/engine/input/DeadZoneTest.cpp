// A stick's dead zone and the stretch of the rest of its travel back over the whole reach.
#include <gtest/gtest.h>

#include "engine/input/DeadZone.h"

namespace engine::testing {
namespace {

TEST(DeadZone, NothingInsideThenAStraightLineFromItsEdgeToTheRim) {
  struct Case {
    float magnitude, expected;
  };
  for (Case c : {Case{0, 0}, Case{0.05f, 0}, Case{0.12f, 0}, Case{0.12f + 0.088f, 0.1f}, Case{0.56f, 0.5f},
                 Case{1, 1}, Case{1.4f, 1}}) {
    EXPECT_NEAR(DeadZoneResponse(c.magnitude, 0.12f), c.expected, 1e-5f) << "at " << c.magnitude;
  }
  EXPECT_EQ(DeadZoneResponse(0.9f, 1.0f), 0.0f) << "a dead zone over the whole travel leaves nothing";
}

TEST(DeadZone, AStickKeepsItsDirection) {
  const glm::vec2 half = ApplyDeadZone(0.56f * glm::vec2(0.6f, -0.8f), 0.12f);
  EXPECT_NEAR(glm::length(half), 0.5f, 1e-5f);
  EXPECT_NEAR(half.x, 0.3f, 1e-5f);
  EXPECT_NEAR(half.y, -0.4f, 1e-5f);
  EXPECT_EQ(ApplyDeadZone(glm::vec2(0.0f), 0.12f), glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine::testing
