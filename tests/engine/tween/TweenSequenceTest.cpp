// Sequences: placing tweens, waits and callbacks, their order and timing, loops and nesting.
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/platform/Log.h"

namespace engine::tween::testing {
namespace {

class TweenSequence : public TweenTest {
 protected:
  // Records what happened and when (seconds of game time).
  std::function<void()> Note(std::string what) {
    // Six decimals are cut to five characters, so 0.125000 becomes "0.125". That keeps
    // milliseconds for times below 10 s, which is why these tests stay short. The callback holds
    // the fixture by pointer.
    return [this, what] { events.push_back(what + "@" + std::to_string(Time::time()).substr(0, 5)); };
  }
  float y() const { return t.position().y; }
  std::vector<std::string> events;
};

TEST_F(TweenSequence, AppendedTweensPlayOneAfterAnother) {
  Sequence seq = NewSequence();
  seq.Append(MoveX(t, 10, 1).SetEase(Ease::Linear))
      .Append(MoveY(t, 5, 1).SetEase(Ease::Linear).SetDelay(0.5f))
      .AppendCallback(Note("done"));
  // A delay counts towards the length: 1 + 0.5 + 1. The second tween therefore waits from 1 to 1.5
  // s and is half done at 2 s.
  EXPECT_FLOAT_EQ(seq.duration(), 2.5f);

  Run(0.5);
  EXPECT_FLOAT_EQ(x(), 5);
  EXPECT_EQ(y(), 0);
  Run(0.75);
  EXPECT_EQ(x(), 10);
  EXPECT_EQ(y(), 0) << "the second tween is still in its delay";
  Run(0.75);
  EXPECT_FLOAT_EQ(y(), 2.5f);
  Run(0.5);
  EXPECT_EQ(y(), 5);
  EXPECT_EQ(events, std::vector<std::string>{"done@2.500"});
  EXPECT_FALSE(seq.isAlive());
}

TEST_F(TweenSequence, ATweenStartsFromWhereTheOneBeforeLeftItsTarget) {
  // The second move reads its start when its turn comes, so at 1.5 s it is halfway from 10 to 20.
  // A start read at creation would be 0 and give 10.
  NewSequence().Append(MoveX(t, 10, 1).SetEase(Ease::Linear)).Append(MoveX(t, 20, 1).SetEase(Ease::Linear));
  Run(1.5);
  EXPECT_FLOAT_EQ(x(), 15);
}

TEST_F(TweenSequence, CallbacksAndCompletionsComeInTimelineOrder) {
  // Insert can lengthen the timeline: the scale runs from 0.5 to 1.5 s, so the interval appended
  // afterwards starts at 1.5 and puts "end" at 2.5 s. At 1 s the move's own completion comes
  // before the callback appended behind it.
  NewSequence()
      .AppendCallback(Note("start"))
      .Append(MoveX(t, 10, 1).OnComplete(Note("move")))
      .AppendCallback(Note("after move"))
      .Insert(0.5f, Scale(t, 2, 1).OnComplete(Note("scale")))
      .InsertCallback(0.25f, Note("quarter"))
      .AppendInterval(1)
      .AppendCallback(Note("end"));
  Run(0.125);
  EXPECT_EQ(events, std::vector<std::string>({"start@0.125"})) << "a callback at 0 fires at the first step";
  Run(3);
  EXPECT_EQ(events, std::vector<std::string>(
                        {"start@0.125", "quarter@0.250", "move@1.000", "after move@1.000", "scale@1.500", "end@2.500"}));
}

TEST_F(TweenSequence, JoinRunsATweenTogetherWithThePreviousOne) {
  Sequence seq = NewSequence();
  // Join uses the start of the tween before it, not its end, so the length is that of the longer
  // one. At 0.25 s the scale is halfway from 1 to 3.
  seq.Append(MoveX(t, 10, 1).SetEase(Ease::Linear)).Join(Scale(t, 3, 0.5f).SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(seq.duration(), 1);
  Run(0.25);
  EXPECT_FLOAT_EQ(x(), 2.5f);
  EXPECT_FLOAT_EQ(t.localScale.x, 2);
}

TEST_F(TweenSequence, APlacedTweenBelongsToTheSequence) {
  Tween move = MoveX(t, 10, 1);
  Sequence seq = NewSequence();
  seq.Append(move);
  EXPECT_FALSE(move.isAlive());
  // Once placed, the old handle no longer controls the tween. Killing through it leaves the
  // sequence whole, and x still reaches 10.
  move.Kill();
  EXPECT_EQ(tweenCount(), 1) << "only the sequence is stepped on its own";
  Run(1);
  EXPECT_EQ(x(), 10);
}

TEST_F(TweenSequence, NothingIsAddedOnceEitherSideHasStarted) {
  std::string log;
  log::CaptureInto(&log);
  Tween early = MoveY(t, 5, 1);
  Sequence seq = NewSequence();
  seq.Append(MoveX(t, 10, 1));
  Run(0.125);
  // A tween that has been stepped is refused with a log message and carries on by itself, which is
  // why it is still alive below.
  NewSequence().Append(early);  // early has moved already
  // A started sequence takes no more entries, so its duration stays at 1.
  seq.Append(Scale(t, 2, 1)).AppendInterval(3).AppendCallback([] { FAIL(); });
  // Capture ends before the checks, so the logger does not keep a pointer to this local string.
  log::CaptureInto(nullptr);
  EXPECT_TRUE(early.isAlive());
  EXPECT_FLOAT_EQ(seq.duration(), 1);
  EXPECT_NE(log.find("has not started"), std::string::npos) << log;
  EXPECT_NE(log.find("sequence that has started"), std::string::npos) << log;
  Run(2);
}

TEST_F(TweenSequence, RestartLoopsSendEveryTweenBackToItsStart) {
  NewSequence()
      .AppendCallback(Note("loop"))
      .Append(MoveX(t, 10, 1).SetEase(Ease::Linear))
      .Append(MoveX(t, 20, 1).SetEase(Ease::Linear))
      .SetLoops(2);
  Run(1.5);
  EXPECT_FLOAT_EQ(x(), 15);
  Run(1);
  // Each tween goes back to the start it read in the first loop. Reading again would take 20 as
  // the start and give 15 here.
  EXPECT_FLOAT_EQ(x(), 5) << "the second loop starts again from 0";
  Run(1.5);
  EXPECT_EQ(x(), 20);
  // The first callback waits for the first step at 0.125 s, while the second falls on the loop
  // boundary at 2 s. The end at 4 s begins no third loop, so nothing more is noted.
  EXPECT_EQ(events, std::vector<std::string>({"loop@0.125", "loop@2.000"}));
}

TEST_F(TweenSequence, AYoyoPlaysTheTimelineBackAndCallbacksOnlyOnTheWayOut) {
  Sequence seq = NewSequence();
  seq.Append(MoveX(t, 10, 1).SetEase(Ease::Linear))
      .AppendCallback(Note("middle"))
      .Append(MoveX(t, 20, 1).SetEase(Ease::Linear))
      .SetLoops(3, LoopType::Yoyo);
  // Each loop lasts 2 s, so 2.5 s mirrors 1.5 s and x is 15; 3.5 s mirrors 0.5 s and x is 5. The
  // way back passes the callback at 3 s without firing it, and the third loop fires it at 5 s.
  Run(2.5);
  EXPECT_FLOAT_EQ(x(), 15);
  Run(1);
  EXPECT_FLOAT_EQ(x(), 5);
  Run(0.5);
  EXPECT_EQ(x(), 0);
  Run(1.5);
  EXPECT_FLOAT_EQ(x(), 15);
  Run(0.5);
  EXPECT_EQ(x(), 20);
  EXPECT_EQ(events, std::vector<std::string>({"middle@1.000", "middle@5.000"}));
  EXPECT_FALSE(seq.isAlive());
}

TEST_F(TweenSequence, ASequencePlacedInAnotherPlaysAsOneTween) {
  Sequence inner = NewSequence();
  inner.Append(MoveX(t, 10, 1).SetEase(Ease::Linear)).AppendInterval(0.5f).AppendCallback(Note("inner"));
  Sequence outer = NewSequence();
  outer.AppendCallback(Note("outer start")).Append(inner).Append(MoveY(t, 4, 1).SetEase(Ease::Linear));
  outer.AppendCallback(Note("outer end"));
  EXPECT_FALSE(inner.isAlive());
  // The inner sequence counts with its trailing interval, 1.5 s, and MoveY adds 1 s. Its callback
  // keeps its place at the inner end, 1.5 s on the outer timeline.
  EXPECT_FLOAT_EQ(outer.duration(), 2.5f);
  Run(2);
  EXPECT_FLOAT_EQ(y(), 2);
  Run(0.5);
  EXPECT_EQ(events, std::vector<std::string>({"outer start@0.125", "inner@1.500", "outer end@2.500"}));
}

TEST_F(TweenSequence, AnEmptySequenceCompletesAtTheNextStep) {
  int completions = 0;
  Sequence seq = NewSequence();
  // An empty sequence does not complete on creation, so a handler can still be attached before the
  // next step.
  seq.OnComplete([&] { ++completions; });
  engine.Frame(kFrame);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(seq.isAlive());
}

}  // namespace
}  // namespace engine::tween::testing
