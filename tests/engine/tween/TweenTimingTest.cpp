// When tweens move: durations, the default ease, time scale, unscaled time, delays, zero lengths,
// and how a tween's clock lines up with the engine's other timers.
#include <vector>

#include "TweenFixture.h"

namespace engine::tween::testing {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, LinearMoveReachesItsEndExactlyAfterItsDuration) {
  int completions = 0;
  Tween move = Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });

  Run(0.5);
  EXPECT_FLOAT_EQ(x(), 5);
  EXPECT_TRUE(move.isPlaying());
  Run(0.375);
  EXPECT_FLOAT_EQ(x(), 8.75);
  EXPECT_EQ(completions, 0);

  Run(0.125);
  // The end is compared without tolerance: a finished move must land on the target itself, not on
  // a rounded interpolation.
  EXPECT_EQ(t.position(), glm::vec3(10, 0, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move.isAlive()) << "a finished tween auto-kills";
  Run(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, WithoutAnEaseTheDefaultOutQuadApplies) {
  Move(t, {10, 0, 0}, 1);
  Run(0.5);
  // OutQuad gives 0.75 at half time, where a linear move would stand at 5.
  EXPECT_FLOAT_EQ(x(), 7.5f);
}

struct ScaleCase {
  float timeScale;
  bool ignoreTimeScale;
  float xAfterHalfASecond;
};

TEST_F(TweenTiming, ScaledTweensFollowTheTimeScaleAndUnscaledOnesIgnoreIt) {
  // Half a second at scale 0.5 is 0.25 s for a scaled tween, so x is 2.5; at scale 2 it is the
  // whole second and x is 10.
  const ScaleCase cases[] = {
      {1, false, 5}, {0.5f, false, 2.5f}, {2, false, 10}, {0, false, 0},
      {0, true, 5},  {2, true, 5},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.timeScale << " unscaled " << c.ignoreTimeScale);
    t.SetPosition({0, 0, 0});
    Time::SetTimeScale(c.timeScale);
    Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).SetIgnoreTimeScale(c.ignoreTimeScale);
    // Run counts unscaled time, so it returns even when the time scale is 0.
    Run(0.5);
    EXPECT_FLOAT_EQ(x(), c.xAfterHalfASecond);
    // Some cases leave their move unfinished, and it would go on pulling the box during the next
    // one.
    KillTweensOf(t);
  }
}

TEST_F(TweenTiming, AFrozenTweenResumesWhereItStood) {
  Tween move = Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear);
  Run(0.25);
  Time::SetTimeScale(0);
  // Three seconds pass unscaled but add nothing to the tween's clock, so 0.75 s more completes its
  // 1 s.
  Run(3);
  EXPECT_FLOAT_EQ(x(), 2.5f);
  EXPECT_TRUE(move.isPlaying());

  Time::SetTimeScale(1);
  Run(0.75);
  EXPECT_EQ(x(), 10);
  EXPECT_FALSE(move.isAlive());
}

TEST_F(TweenTiming, TheStartIsReadWhenTheDelayHasPassed) {
  Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Run(0.25);
  EXPECT_EQ(x(), 0) << "nothing moves during the delay";
  t.SetPosition({4, 0, 0});  // something else moves the box meanwhile
  Run(0.75);
  // One second has passed, half of it delay, so the move is halfway from 4 to 10, at 7. A start
  // read on creation would give 5.
  EXPECT_FLOAT_EQ(x(), 4 + (10 - 4) * 0.5f);
  Run(0.5);
  EXPECT_EQ(x(), 10);
}

TEST_F(TweenTiming, AZeroOrNegativeDurationEndsAtTheNextStepEvenWhileFrozen) {
  const struct {
    float seconds;
    float timeScale;
  } cases[] = {{0, 1}, {-1, 1}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "duration " << c.seconds << " scale " << c.timeScale);
    t.SetPosition({0, 0, 0});
    Time::SetTimeScale(c.timeScale);
    int completions = 0;
    // All three loops of a tween without length finish in one step and report a single completion.
    // Creating it moves nothing; the change comes with the frame, even at time scale 0.
    Tween move = Move(t, {10, 0, 0}, c.seconds).SetLoops(3).OnComplete([&] { ++completions; });
    EXPECT_EQ(x(), 0);
    engine.Frame(kFrame);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.isAlive());
  }
}

// Started from a component's Update, as game code starts them: the tween and a delayed call of
// the same length end in the same frame, like the result card's tween and timer.
TEST_F(TweenTiming, ATweenEndsInTheSameFrameAsADelayedCallStartedWithIt) {
  // 1/60 and 1/30 have no exact binary form, so their sums carry rounding that could split the two
  // ends across frames. 0.07 does not divide 1 s, so both ends fall inside a frame.
  for (double frame : {1.0 / 60, 1.0 / 30, 0.07}) {
    SCOPED_TRACE(frame);
    auto* probe = box->AddComponent<Probe>();
    long tweenFrame = -1, callFrame = -1;
    bool started = false;
    probe->onUpdate = [&] {
      // Update runs every frame, but the pair must be started once, within the same call.
      if (started) return;
      started = true;
      Scale(t, 2, 1).OnComplete([&] { tweenFrame = Time::frameCount(); });
      probe->CallAfter(1, [&] { callFrame = Time::frameCount(); });
    };
    engine.RunFor(1.5, frame);
    // Both counters start at -1, so without this check the comparison would also pass if neither
    // callback had run.
    EXPECT_GE(callFrame, 0);
    EXPECT_EQ(tweenFrame, callFrame);
    GameObject::Destroy(probe);
    // Lets the destruction take effect before the locals that the hook refers to go out of scope.
    engine.Frame(frame);
  }
}

}  // namespace
}  // namespace engine::tween::testing
