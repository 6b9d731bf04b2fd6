#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderScaleGovernor.h"

namespace engine::testing {
namespace {

constexpr double kBudget = 1.0 / 60.0;

// Feeds whole windows of frames of the given work times (milliseconds), one window each.
float AfterWindows(RenderScaleGovernor& governor, const std::vector<double>& windowMilliseconds) {
  float scale = governor.scale();
  for (double ms : windowMilliseconds)
    for (int i = 0; i < RenderScaleGovernor::kWindowFrames; ++i) scale = governor.AddFrame(ms / 1000.0);
  return scale;
}

TEST(RenderScaleGovernorTest, StepsFollowTheMedianFrameOfEachWindow) {
  struct Case {
    const char* what;
    float start;
    std::vector<double> windows;
    float expected;
  };
  const Case cases[] = {
      {"fast frames keep full size", 1.0f, {8, 8, 8}, 1.0f},
      {"slow frames step down once a window", 1.0f, {40, 40}, 0.75f},
      {"very slow frames stop at the smallest step", 1.0f, {90, 90, 90, 90, 90, 90, 90}, 0.5f},
      {"a little over the budget is tolerated", 1.0f, {17.5, 17.5}, 1.0f},
      {"room to spare steps back up", 0.5f, {4, 4}, 0.75f},
      {"just under the budget stays put (the larger step would not fit)", 0.75f, {15, 15, 15}, 0.75f},
      {"a saved scale between steps starts at the step above it", 0.8f, {}, 0.85f},
  };
  for (const Case& c : cases) {
    RenderScaleGovernor governor(kBudget, c.start);
    EXPECT_FLOAT_EQ(AfterWindows(governor, c.windows), c.expected) << c.what;
  }
}

TEST(RenderScaleGovernorTest, AFewLongFramesInAWindowDoNotMoveIt) {
  RenderScaleGovernor governor(kBudget, 1.0f);
  float scale = 1.0f;
  for (int i = 0; i < RenderScaleGovernor::kWindowFrames * 3; ++i)
    scale = governor.AddFrame(i % 10 == 0 ? 0.5 : 0.010);  // a scene load now and then
  EXPECT_FLOAT_EQ(scale, 1.0f);
}

TEST(RenderScaleGovernorTest, NothingChangesBeforeAWholeWindow) {
  RenderScaleGovernor governor(kBudget, 1.0f);
  for (int i = 0; i < RenderScaleGovernor::kWindowFrames - 1; ++i) EXPECT_FLOAT_EQ(governor.AddFrame(0.1), 1.0f);
  EXPECT_FLOAT_EQ(governor.AddFrame(0.1), 0.85f);
}

}  // namespace
}  // namespace engine::testing
