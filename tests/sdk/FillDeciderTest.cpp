/*
 * Checks how the fill decider turns settings and a seed into a sequence of load results. Each test
 * builds settings, hands them over with Reset and then draws, comparing either the number of fills
 * or the whole sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdk/sim/FillDecider.h"

namespace sdk::sim {
namespace {

// Makes a new decider on each call, so equal results from two calls come from the settings and not
// from shared state.
std::vector<bool> Draws(const KitSettings& settings, int count) {
  FillDecider decider;
  decider.Reset(settings);
  std::vector<bool> out;
  for (int i = 0; i < count; ++i) out.push_back(decider.NextLoadFills());
  return out;
}

int Filled(const std::vector<bool>& draws) {
  int n = 0;
  for (bool b : draws) n += b;
  return n;
}

KitSettings RatioOf(double ratio, std::uint32_t seed) {
  KitSettings s;
  s.fill = Fill::Ratio;
  s.fillRatio = ratio;
  s.fillSeed = seed;
  return s;
}

TEST(FillDecider, AlwaysNeverAndTheEndsOfTheRatio) {
  KitSettings always, never;
  never.fill = Fill::Never;
  // Ratios outside 0 to 1 act like the nearer end: -3 never fills and 7 always does.
  struct Case {
    KitSettings settings;
    int expectedFilled;
  } cases[] = {{always, 100}, {never, 0}, {RatioOf(0, 1), 0}, {RatioOf(1, 1), 100},
               {RatioOf(-3, 1), 0}, {RatioOf(7, 1), 100}};
  for (const Case& c : cases) EXPECT_EQ(Filled(Draws(c.settings, 100)), c.expectedFilled);
}

TEST(FillDecider, ARatioFillsAboutThatShare) {
  for (double ratio : {0.1, 0.5, 0.8}) {
    int filled = Filled(Draws(RatioOf(ratio, 42), 4000));
    // At ratio 0.5 this accepts 1880 to 2120 fills out of 4000. The fixed seed keeps the outcome
    // the same on each run.
    EXPECT_NEAR(filled / 4000.0, ratio, 0.03) << "ratio " << ratio;
  }
}

TEST(FillDecider, TheSameSeedGivesTheSameSequenceAndAnotherSeedAnother) {
  EXPECT_EQ(Draws(RatioOf(0.5, 7), 64), Draws(RatioOf(0.5, 7), 64));
  EXPECT_NE(Draws(RatioOf(0.5, 7), 64), Draws(RatioOf(0.5, 8), 64));
}

TEST(FillDecider, ResetStartsTheSequenceAgain) {
  FillDecider decider;
  decider.Reset(RatioOf(0.5, 3));
  std::vector<bool> first;
  for (int i = 0; i < 32; ++i) first.push_back(decider.NextLoadFills());
  decider.Reset(RatioOf(0.5, 3));
  std::vector<bool> again;
  for (int i = 0; i < 32; ++i) again.push_back(decider.NextLoadFills());
  EXPECT_EQ(first, again);
}

}  // namespace
}  // namespace sdk::sim
