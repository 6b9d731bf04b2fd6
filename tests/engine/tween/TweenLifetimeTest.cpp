// Tweens whose targets are destroyed stop without touching them again (run under asan too).
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine::tween::testing {
namespace {

using TweenLifetime = TweenTest;

// Holds a factory rather than a finished tween, so that each case can start its tween on a fresh
// target.
struct Starter {
  const char* name;
  std::function<Tween(Transform&)> start;
};

TEST_F(TweenLifetime, ADestroyedTargetStopsEveryKindOfTween) {
  const Starter starters[] = {
      {"Move", [](Transform& t) { return Move(t, {10, 0, 0}, 1); }},
      {"MoveY", [](Transform& t) { return MoveY(t, 10, 1); }},
      {"LocalMove", [](Transform& t) { return LocalMove(t, {10, 0, 0}, 1); }},
      {"LocalMoveZ", [](Transform& t) { return LocalMoveZ(t, 10, 1); }},
      {"Scale", [](Transform& t) { return Scale(t, 3, 1); }},
      {"Rotate", [](Transform& t) { return Rotate(t, {0, 90, 0}, 1); }},
      {"LocalRotate", [](Transform& t) { return LocalRotate(t, {0, 0, 720}, 1, RotateMode::FullTurns); }},
      {"paused", [](Transform& t) { return Move(t, {10, 0, 0}, 1).Pause(); }},
      {"kept", [](Transform& t) { return Scale(t, 3, 0.1f).SetAutoKill(false); }},
  };
  for (const Starter& s : starters) {
    SCOPED_TRACE(s.name);
    GameObject* target = GameObject::Create("Target", box);
    int updates = 0, completions = 0;
    // Looping forever rules out a normal end, so a dead tween below can be explained by the loss
    // of its target alone. The same holds for the paused case and the one with auto-kill off.
    Tween tween = s.start(target->transform()).SetLoops(-1, LoopType::Yoyo).OnUpdate([&] { ++updates; });
    tween.OnComplete([&] { ++completions; });
    Run(0.25);
    GameObject::Destroy(target);
    engine.Frame(kFrame);  // the object goes at the end of this frame
    // The count is taken after the frame that removes the object, since the tween may still step
    // during that frame.
    int updatesBefore = updates;
    Run(1);
    EXPECT_FALSE(tween.isAlive());
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweenCount(), 0);
  }
}

TEST_F(TweenLifetime, ADestroyedOwnerStopsAValueTween) {
  auto* probe = box->AddComponent<Probe>();
  Tween fade = To<glm::vec4>(
      *probe, [probe] { return probe->colour; }, [probe](const glm::vec4& c) { probe->colour = c; }, glm::vec4(1), 1);
  Run(0.25);
  // Destroys the component and leaves its object alive: a value tween is bound to the owner passed
  // to To. Its getter and setter hold a raw pointer to the probe, so neither may run after this.
  GameObject::Destroy(probe);
  Run(1);
  EXPECT_FALSE(fade.isAlive());
  EXPECT_TRUE(box->isAlive());
}

TEST_F(TweenLifetime, ASequenceStopsWhenTheTargetOfAnyOfItsTweensIsGone) {
  GameObject* other = GameObject::Create("Other");
  bool called = false;
  // The timeline is MoveX and Scale from 0, the callback at 2 s, where the longer Scale ends, and
  // MoveY from 2 to 3 s. The runs below add up to 3.625 s, so a sequence that went on would have
  // fired the callback and moved y.
  Sequence seq = NewSequence();
  seq.Append(MoveX(t, 10, 1))
      .Join(Scale(other->transform(), 2, 2))
      .AppendCallback([&] { called = true; })
      .Append(MoveY(t, 10, 1));
  Run(0.5);
  GameObject::Destroy(other);
  engine.Frame(kFrame);
  float stoppedAt = x();
  Run(3);
  EXPECT_FALSE(seq.isAlive());
  EXPECT_FALSE(called);
  EXPECT_EQ(x(), stoppedAt) << "the surviving target stops too";
  EXPECT_EQ(t.position().y, 0);
}

TEST_F(TweenLifetime, ALinkedObjectBoundsASequenceOfCallbacks) {
  GameObject* panel = GameObject::Create("Panel");
  auto* probe = panel->AddComponent<Probe>();
  Sequence seq = NewSequence();
  // Callbacks have no target of their own, so LinkTo names the component whose end stops the
  // sequence. Without it the callback at 1 s would write to a probe destroyed at 0.5 s.
  seq.AppendInterval(1).AppendCallback([probe] { probe->value = 1; }).LinkTo(*probe);
  Run(0.5);
  GameObject::Destroy(panel);
  Run(1);
  EXPECT_FALSE(seq.isAlive());
}

TEST_F(TweenLifetime, ATargetDestroyedByACallbackInTheSameStepIsLeftAlone) {
  GameObject* other = GameObject::Create("Other");
  // The move ends at 0.25 s, in the second frame, so the other target is destroyed while tweens
  // are being stepped.
  MoveX(t, 10, 0.25f).OnComplete([other] { GameObject::Destroy(other); });
  Tween doomed = Scale(other->transform(), 2, 1).SetLoops(-1);
  Run(0.5);
  EXPECT_FALSE(doomed.isAlive());
}

}  // namespace
}  // namespace engine::tween::testing
