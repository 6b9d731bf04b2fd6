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

// Frame times that do not follow the scale (the cost is elsewhere): the step down is taken back
// and not tried again.
TEST(RenderScaleGovernorTest, AStepDownThatDoesNotHelpIsTakenBackForGood) {
  RenderScaleGovernor governor(kBudget, 1.0f);
  EXPECT_FLOAT_EQ(AfterWindows(governor, {30}), 0.85f);
  EXPECT_FLOAT_EQ(AfterWindows(governor, {29}), 1.0f) << "3 % faster is not worth the blur";
  EXPECT_FLOAT_EQ(AfterWindows(governor, {30, 30, 30}), 1.0f);
}

// Frame times that shrink with the pixels: each step is kept while frames are still too slow.
TEST(RenderScaleGovernorTest, StepsThatHelpAreKept) {
  RenderScaleGovernor governor(kBudget, 1.0f);
  EXPECT_FLOAT_EQ(AfterWindows(governor, {40}), 0.85f);
  EXPECT_FLOAT_EQ(AfterWindows(governor, {40 * 0.85 * 0.85}), 0.75f);
  EXPECT_FLOAT_EQ(AfterWindows(governor, {40 * 0.75 * 0.75}), 0.65f);
  EXPECT_FLOAT_EQ(AfterWindows(governor, {40 * 0.65 * 0.65}), 0.65f) << "now within the budget";

  RenderScaleGovernor slow(kBudget, 1.0f);
  std::vector<double> shrinking;
  for (float step : RenderScaleGovernor::kSteps) shrinking.push_back(200.0 * step * step);
  shrinking.push_back(200.0 * 0.25);
  EXPECT_FLOAT_EQ(AfterWindows(slow, shrinking), 0.5f) << "stops at the smallest step";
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
