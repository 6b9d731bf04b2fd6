#include <gtest/gtest.h>

#include "engine/anim/AnimationEventTimes.h"

namespace engine::testing {
namespace {

TEST(AnimationEventTimes, EachPassThroughAnEventTimeFiresItOnce) {
  const std::vector<AnimationEvent> events{{0.0f, "start"}, {0.5f, "middle"}, {1.0f, "end"}};
  struct Row {
    double from, to;
    bool includeFrom, loop;
    std::vector<std::string> due;
  };
  const Row rows[] = {
      {0, 0.2, true, true, {"start"}},                     // a state just entered fires what is at 0
      {0, 0.2, false, true, {}},                           // ... but not again on its next step
      {0.2, 0.5, false, true, {"middle"}},                 // the end of the span counts
      {0.5, 0.7, false, true, {}},                         // so the next span leaves it out
      {0.9, 1.1, false, true, {"end", "start"}},           // the loop point: one pass ends, the next starts
      {0.4, 2.6, false, true, {"middle", "end", "start", "middle", "end", "start", "middle"}},  // several passes
      {0.9, 1.6, false, false, {"end"}},                   // a clip played once does not repeat
      {2.0, 3.0, false, false, {}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> due;
    for (const AnimationEvent* e : AnimationEventTimes::Due(events, row.from, row.to, row.includeFrom, 1.0, row.loop))
      due.push_back(e->function);
    EXPECT_EQ(due, row.due) << "(" << row.from << ", " << row.to << "] loop " << row.loop;
  }
}

TEST(AnimationEventTimes, AnAbsurdlyShortLoopStopsAtABoundedNumberOfPasses) {
  const std::vector<AnimationEvent> events{{0.0f, "tick"}};
  auto due = AnimationEventTimes::Due(events, 0, 1.0, false, 1e-6, true);
  EXPECT_LE(due.size(), size_t(AnimationEventTimes::kMostPassesPerStep) + 1);
  EXPECT_GT(due.size(), 0u);
}

}  // namespace
}  // namespace engine::testing
