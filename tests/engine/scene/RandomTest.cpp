/*
 * Checks that integer draws stay in a half-open range, repeat for a given seed, and can be
 * replaced by queued values. The generator is shared static state, so each test seeds it first.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/scene/Random.h"

namespace engine {
namespace {

TEST(Random, RangeCoversEveryValueAndNothingOutside) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 17));
  EXPECT_EQ(seen.size(), 17u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 16);
}

TEST(Random, SameSeedGivesSameDraws) {
  Random::InitState(42);
  int a = Random::Range(0, 1000), b = Random::Range(0, 1000);
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 1000), a);
  EXPECT_EQ(Random::Range(0, 1000), b);
}

// The upper bound is excluded, so in the range 0 to 10 a queued 99 becomes 9 and -5 becomes 0.
TEST(Random, QueuedValuesComeFirstClampedIntoTheRange) {
  Random::InitState(1);
  Random::QueueForTesting({3, 99, -5});
  EXPECT_EQ(Random::Range(0, 10), 3);
  EXPECT_EQ(Random::Range(0, 10), 9);
  EXPECT_EQ(Random::Range(0, 10), 0);
  EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range yields its minimum";
}

}  // namespace
}  // namespace engine
