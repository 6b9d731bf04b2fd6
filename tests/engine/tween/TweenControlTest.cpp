// Controlling tweens through their handles: pause and play, kill, complete, kept tweens played
// again, killing by target and id, callbacks that control tweens, and dead handles.
#include <string>

#include "TweenFixture.h"
#include "engine/platform/Log.h"

namespace engine::tween::testing {
namespace {

using TweenControl = TweenTest;

// Linear easing makes the position read as time: 0.25 s gives 2.5, the 2 s pause adds nothing, and
// another 0.5 s makes 0.75 s and 7.5.
TEST_F(TweenControl, PauseHoldsATweenAndPlayResumesIt) {
  Tween move = MoveX(t, 10, 1).SetEase(Ease::Linear);
  Run(0.25);
  move.Pause();
  EXPECT_FALSE(move.isPlaying());
  Run(2);
  EXPECT_FLOAT_EQ(x(), 2.5f);
  move.Play();
  Run(0.5);
  EXPECT_FLOAT_EQ(x(), 7.5f);
  EXPECT_FLOAT_EQ(move.elapsed(), 0.75f);
}

// A Tween is a handle, so copy refers to the same tween as stopped and dies with it. A plain Kill
// leaves x at 2.5 without calling OnComplete; Kill(true) moves y to 10 and calls it, hence one
// completion. The further second shows that neither moves again.
TEST_F(TweenControl, KillStopsWhereItStandsAndKillWithCompleteJumpsToTheEnd) {
  int completions = 0;
  Tween stopped = MoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Tween copy = stopped;
  Tween finished = MoveY(t, 10, 1).OnComplete([&] { ++completions; });
  Run(0.25);
  stopped.Kill();
  finished.Kill(true);
  EXPECT_FALSE(copy.isAlive());
  EXPECT_FALSE(finished.isAlive());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t.position(), glm::vec3(2.5f, 10, 0));
  Run(1);
  EXPECT_EQ(t.position(), glm::vec3(2.5f, 10, 0));
  EXPECT_EQ(tweenCount(), 0);
}

// At 2.25 s the tween is in its third loop. Each incremental loop starts where the last one ended,
// so completing that loop lands on 3 * 10 = 30.
TEST_F(TweenControl, CompleteEndsAnEndlessTweenWithItsCurrentLoop) {
  int completions = 0;
  Tween spin = MoveX(t, 10, 1).SetLoops(-1, LoopType::Incremental).OnComplete([&] { ++completions; });
  Run(2.25);
  spin.Complete();
  EXPECT_EQ(x(), 30);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(spin.isAlive());
}

// Without auto-kill a finished tween stays alive and can be used again. Play starts it over when
// it is complete, Rewind returns to the start and waits there, and Restart returns and runs.
TEST_F(TweenControl, AKeptTweenWaitsAtItsEndAndPlaysAgain) {
  int completions = 0;
  Tween pop = MoveX(t, 10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
  Run(1.5);
  EXPECT_TRUE(pop.isAlive());
  EXPECT_TRUE(pop.isComplete());
  EXPECT_FALSE(pop.isPlaying());
  EXPECT_EQ(x(), 10);

  pop.Play();  // a finished tween plays again from its start
  Run(0.5);
  EXPECT_FLOAT_EQ(x(), 5);
  Run(0.5);
  EXPECT_EQ(completions, 2);

  pop.Rewind();
  EXPECT_EQ(x(), 0) << "rewinding puts the start values back at once";
  Run(1);
  EXPECT_EQ(x(), 0) << "and holds them";
  pop.Play();
  Run(0.25);
  EXPECT_FLOAT_EQ(x(), 2.5f);

  // Halfway from the remembered start of 0 is 5; had the restart read the new position of -4,
  // halfway to 10 would be 3.
  t.SetPosition({-4, 0, 0});
  pop.Restart();
  Run(0.5);
  EXPECT_FLOAT_EQ(x(), 5) << "the start values are those read the first time";
  Run(0.5);
  EXPECT_EQ(completions, 3);
}

// Restart writes the start value once and then waits out the delay again. The outside move to 7
// therefore survives the first 0.375 s. After another 0.625 s a full second has passed, 0.5 s of
// it delay, so the tween is halfway, at 5.
TEST_F(TweenControl, ARestartedDelayShowsTheStartOnceAndLeavesTheTargetAloneUntilItEnds) {
  int updates = 0;
  Tween pop = MoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false).OnUpdate([&] { ++updates; });
  Run(1.5);
  pop.Restart();
  EXPECT_EQ(x(), 0);
  // The first run already raised the counter, so it is cleared to count updates during the delay
  // alone.
  updates = 0;
  t.SetPosition({7, 0, 0});  // another mover, during the delay
  Run(0.375);
  EXPECT_EQ(x(), 7);
  EXPECT_EQ(updates, 0);
  Run(0.625);
  EXPECT_FLOAT_EQ(x(), 5);
}

// The four are the move, the scale, the sequence, which counts once for the rotation inside it,
// and the value tween tied to the box by LinkTo. Asking again by the game object finds none left.
TEST_F(TweenControl, KillingByTargetRemovesEveryTweenThatTouchesIt) {
  GameObject* other = GameObject::Create("Other");
  auto* probe = other->AddComponent<Probe>();
  MoveX(t, 10, 1);
  Scale(t, 2, 1);
  NewSequence().AppendInterval(0.5f).Append(Rotate(t, {0, 90, 0}, 1));
  Value(*probe, 0.0f, 1.0f, 1, [probe](const float& v) { probe->value = v; }).LinkTo(*box);
  Tween untouched = MoveX(other->transform(), 10, 1);

  EXPECT_EQ(KillTweensOf(t), 4);
  EXPECT_TRUE(untouched.isAlive());
  EXPECT_EQ(KillTweensOf(*box), 0);
  Run(1);
  EXPECT_EQ(t.position(), glm::vec3(0));
  EXPECT_EQ(other->transform().position().x, 10);
}

// Both "bars" tweens are killed and completed, but only the second has a callback, so completions
// is 1 while the returned count is 2.
TEST_F(TweenControl, KillingByIdRemovesTheTweensThatCarryIt) {
  int completions = 0;
  MoveX(t, 10, 1).SetId("bars");
  MoveY(t, 10, 1).SetId("bars").OnComplete([&] { ++completions; });
  Tween other = Scale(t, 2, 1).SetId("panel");
  EXPECT_EQ(KillById("bars", true), 2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(KillById(""), 0);
  EXPECT_TRUE(other.isAlive());
}

// The callback captures the handles by reference because self is assigned only after the whole
// chain has returned; a captured copy would still be empty. Killing the running tween and another
// one must not upset the stepping of those that follow.
TEST_F(TweenControl, CallbacksMayKillTweensIncludingTheirOwn) {
  Tween self, victim = MoveY(t, 10, 1);
  self = MoveX(t, 10, 1).OnUpdate([&] {
    self.Kill();
    victim.Kill(true);
  });
  int updatesAfterKill = 0;
  Scale(t, 2, 1).OnUpdate([&] { updatesAfterKill += self.isAlive() ? 0 : 1; });
  Run(0.5);
  EXPECT_FALSE(self.isAlive());
  EXPECT_FALSE(victim.isAlive());
  EXPECT_EQ(t.position().y, 10);
  EXPECT_EQ(updatesAfterKill, 4) << "the tweens after it step as usual";
}

// The first two completions restart the tween and the third does not, so three runs of 0.5 s fit
// in the 2 s. Auto-kill is off so that the tween outlives each end.
TEST_F(TweenControl, RestartingFromOnCompleteReplaysButNotFromInsideAStep) {
  int completions = 0;
  Tween bounce;
  bounce = MoveX(t, 10, 0.5f).SetAutoKill(false).OnComplete([&] {
    if (++completions < 3) bounce.Restart();
  });
  Run(2);
  EXPECT_EQ(completions, 3);

  std::string log;
  log::CaptureInto(&log);
  Tween stubborn;
  // A restart asked for in OnUpdate is refused with a log message, and the tween carries on to its
  // end.
  stubborn = MoveY(t, 10, 1).OnUpdate([&] { stubborn.Restart(); });
  Run(1);
  log::CaptureInto(nullptr);
  EXPECT_EQ(t.position().y, 10);
  EXPECT_NE(log.find("Restart from inside"), std::string::npos) << log;
}

// Covers a handle that never had a tween and one whose tween has finished and been removed. The
// callback fails the test if Complete or Kill(true) should ever reach it. The calls are chained to
// show that a dead handle still returns something usable.
TEST_F(TweenControl, DeadHandlesDoNothing) {
  Tween empty;
  Tween finished = MoveX(t, 10, 0.25f);
  Run(0.5);
  for (Tween* dead : {&empty, &finished}) {
    dead->SetEase(Ease::InQuad).SetLoops(-1).SetDelay(1).SetAutoKill(false).OnComplete([] { FAIL(); });
    dead->Play().Pause();
    dead->Restart();
    dead->Rewind();
    dead->Complete();
    dead->Kill(true);
    EXPECT_FALSE(dead->isAlive());
    EXPECT_FALSE(dead->isPlaying());
    EXPECT_FALSE(dead->isComplete());
    EXPECT_EQ(dead->duration(), 0);
  }
  EXPECT_EQ(tweenCount(), 0);
  EXPECT_EQ(x(), 10);
}

// Handles can outlive their engine. The two asserts make sure both tweens have the same index and
// generation, because otherwise the test would prove nothing: old must be told apart by something
// beyond those two numbers, and killing it must not touch current.
TEST(TweenHandle, AHandleFromAnEngineThatIsGoneFindsNothingInANewOne) {
  Tween old;
  {
    Engine first;
    old = MoveX(GameObject::Create("A")->transform(), 1, 1);
  }
  EXPECT_FALSE(old.isAlive());
  Engine second;
  Tween current = MoveX(GameObject::Create("B")->transform(), 1, 1);
  ASSERT_EQ(current.key().index, old.key().index);
  ASSERT_EQ(current.key().generation, old.key().generation);
  EXPECT_FALSE(old.isAlive());
  old.Kill();
  EXPECT_TRUE(current.isAlive());
}

}  // namespace
}  // namespace engine::tween::testing
