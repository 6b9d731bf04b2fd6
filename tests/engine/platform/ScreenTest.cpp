/*
 * Checks the Screen subsystem without a window: its default size, its refusal of impossible
 * values, and the safe area worked out from size and insets. Log output goes into a string so that
 * warnings can be tested.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

class PlatformScreen : public ::testing::Test {
 protected:
  void SetUp() override { log::CaptureInto(&logged); }
  void TearDown() override { log::CaptureInto(nullptr); }
  std::string logged;
  Engine engine;
  Screen& screen = engine.Get<Screen>();
};

TEST_F(PlatformScreen, HeadlessScreenIsFullHdLandscape) {
  EXPECT_EQ(screen.width(), 1920);
  EXPECT_EQ(screen.height(), 1080);
  ScreenRect safe = screen.safeArea();
  EXPECT_EQ(safe.x, 0);
  EXPECT_EQ(safe.y, 0);
  EXPECT_EQ(safe.width, 1920);
  EXPECT_EQ(safe.height, 1080);
  EXPECT_FLOAT_EQ(screen.DpToPixels(48), 48);
}

TEST_F(PlatformScreen, IgnoresImpossibleSizesAndDensities) {
  screen.SetSize(2400, 1080);
  // One bad dimension rejects the whole size, so 2400 by 1080 stays in force.
  for (auto [w, h] : {std::pair{0, 1080}, {2400, -1}, {0, 0}}) screen.SetSize(w, h);
  screen.SetDpi(480);
  screen.SetDpi(0);
  screen.SetDpi(-3);
  EXPECT_EQ(screen.width(), 2400);
  EXPECT_EQ(screen.height(), 1080);
  // Density counts from 160 dpi: 48 * 480 / 160 = 144.
  EXPECT_FLOAT_EQ(screen.DpToPixels(48), 144);
  EXPECT_NE(logged.find("warning:"), std::string::npos);
}

// Insets stay attached to the edges when the window changes size.
TEST_F(PlatformScreen, SafeAreaLeavesOutTheInsets) {
  screen.SetSafeAreaInsets({.left = 80, .top = 0, .right = 40, .bottom = 24});
  screen.SetSize(2400, 1080);
  ScreenRect safe = screen.safeArea();
  EXPECT_EQ(safe.x, 80);
  EXPECT_EQ(safe.y, 0);
  EXPECT_EQ(safe.width, 2400 - 120);
  EXPECT_EQ(safe.height, 1080 - 24);

  // A negative inset counts as 0. The top inset of 2000 exceeds the height of 1080, and the height
  // stops at 0 instead of going to -920.
  screen.SetSafeAreaInsets({.left = -5, .top = 2000, .right = 0, .bottom = 0});
  safe = screen.safeArea();
  EXPECT_EQ(safe.x, 0);
  EXPECT_EQ(safe.width, 2400);
  EXPECT_EQ(safe.height, 0);
}

}  // namespace
}  // namespace engine
