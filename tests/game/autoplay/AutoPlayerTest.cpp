#include "game/autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The stick is pushed relative to where the camera looks: the hero turns to the camera's heading
// plus the stick's angle.
TEST(AutoPlayerTest, StickPointsTheWorldHeadingRelativeToTheCamera) {
  struct Case {
    float world, camera;
    glm::vec2 stick;
  };
  const Case cases[] = {
      {0, 0, {0, 1}}, {90, 0, {1, 0}}, {0, 90, {-1, 0}}, {180, 0, {0, -1}}, {-90, 180, {1, 0}}, {45, 45, {0, 1}},
  };
  for (const Case& c : cases) {
    glm::vec2 stick = AutoPlayer::StickFor(c.world, c.camera);
    EXPECT_NEAR(stick.x, c.stick.x, 1e-4) << c.world << " from " << c.camera;
    EXPECT_NEAR(stick.y, c.stick.y, 1e-4) << c.world << " from " << c.camera;
  }
}

TEST(AutoPlayerTest, ResultLinesReadAsPrinted) {
  EXPECT_EQ(AutoPlayer::Describe(1, {true, 35, 3}), "level 1: won in 35 s, 3 stars");
  EXPECT_EQ(AutoPlayer::Describe(4, {false, 120, 2}), "level 4: lost in 120 s");
}

}  // namespace
}  // namespace game
