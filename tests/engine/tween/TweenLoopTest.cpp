// Loops: counts, forever, and the three loop types.
#include "TweenFixture.h"

namespace engine::tween::testing {
namespace {

using TweenLoops = TweenTest;

// Samples must be in ascending order, because the test runs the difference between neighbours;
// times in steps of kFrame are hit exactly.
struct LoopSample {
  double at;  // seconds since the start
  float x;
};

struct LoopCase {
  LoopType type;
  std::vector<LoopSample> samples;
};

// A linear move of x from 0 to 10 over 1 s, three loops.
TEST_F(TweenLoops, EachLoopTypeContinuesInItsOwnWay) {
  // At 1.25 s the second loop is a quarter done: Restart gives 2.5, Yoyo comes back from 10 to
  // 7.5, and Incremental adds the first loop's 10 for 12.5.
  const LoopCase cases[] = {
      {LoopType::Restart, {{0.5, 5}, {1.25, 2.5}, {2.5, 5}, {2.875, 8.75}, {3, 10}}},
      {LoopType::Yoyo, {{0.5, 5}, {1.25, 7.5}, {1.75, 2.5}, {2.5, 5}, {3, 10}}},
      {LoopType::Incremental, {{0.5, 5}, {1.25, 12.5}, {2.5, 25}, {2.875, 28.75}, {3, 30}}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The case before leaves x at 10 or 30, and a move starts from where its target stands.
    t.SetPosition({0, 0, 0});
    int completions = 0;
    Tween move = MoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] { ++completions; });
    double now = 0;
    for (const LoopSample& s : c.samples) {
      Run(s.at - now);
      now = s.at;
      EXPECT_FLOAT_EQ(x(), s.x) << "at " << s.at << " s";
      // OnComplete belongs to the whole tween, so it stays silent at the end of loops one and two.
      EXPECT_EQ(completions, s.at < 3 ? 0 : 1) << "at " << s.at << " s";
    }
    EXPECT_FALSE(move.isAlive());
  }
}

TEST_F(TweenLoops, AnEvenNumberOfYoyoLoopsEndsBackAtTheStart) {
  MoveX(t, 10, 1).SetLoops(2, LoopType::Yoyo);
  Run(2);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(tweenCount(), 0);
}

TEST_F(TweenLoops, TheWayBackOfAYoyoMirrorsTheEasedWayOut) {
  MoveX(t, 10, 1).SetLoops(2, LoopType::Yoyo);  // OutQuad both ways
  Run(0.25);
  float out = x();
  Run(1.5);  // 0.25 s before the end of the way back
  // Both samples are 10 * 0.4375 = 4.375. Easing the way back afresh from 10 would give 10 - 9.375
  // = 0.625 here.
  EXPECT_FLOAT_EQ(x(), out);
}

TEST_F(TweenLoops, NegativeCountsLoopForeverAndZeroPlaysOnce) {
  int completions = 0;
  Tween forever = MoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
  Tween alsoForever = Scale(t, 2, 1).SetLoops(-5);
  Tween once = MoveY(t, 10, 1).SetLoops(0);
  // Ten whole loops and a quarter of the next: odd loops of a yoyo run forwards, so x is 2.5.
  Run(10.25);
  EXPECT_TRUE(forever.isPlaying());
  EXPECT_TRUE(alsoForever.isPlaying());
  EXPECT_FALSE(once.isAlive());
  EXPECT_FLOAT_EQ(x(), 2.5f) << "loop 11 plays forwards again";
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace engine::tween::testing
