/*
 * Starts coroutines and delayed calls on components, steps the engine frame by frame and checks
 * when each one resumes. Host's routines append to one list, so its length counts resumptions and
 * its values tell their time or order. Changing the time scale between steps separates scaled
 * waits from realtime ones. The last tests cover a result posted from another thread and the
 * number of physics steps.
 */
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine::testing {
namespace {

class Host : public Component {
 public:
  // RealtimeTicker puts unscaled time here, and Outer adds -1 and -2 as markers that no clock
  // reading can equal.
  std::vector<double> stamps;  // scaled time at each resumption

  Coroutine Ticker(int count, float every) {
    for (int i = 0; i < count; ++i) {
      co_await WaitForSeconds{every};
      stamps.push_back(Time::time());
    }
  }
  Coroutine RealtimeTicker(float every) {
    co_await WaitForSecondsRealtime{every};
    stamps.push_back(Time::unscaledTime());
  }
  Coroutine Outer() {
    stamps.push_back(-1);
    co_await Ticker(2, 0.1f);
    stamps.push_back(-2);
  }
};

class CoroutineTest : public EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override { host = GameObject::Create("host")->AddComponent<Host>(); }
};

TEST_F(CoroutineTest, WaitsResumeOnceTheirScaledTimeHasPassed) {
  host->StartCoroutine(host->Ticker(3, 0.05f));
  // Covers 0.3 s, twice the 0.15 s needed, so an extra resumption would show.
  Frames(30, 0.01);
  ASSERT_EQ(host->stamps.size(), 3u);
  EXPECT_NEAR(host->stamps[0], 0.05, 1e-6);
  EXPECT_NEAR(host->stamps[1], 0.10, 1e-6);
  EXPECT_NEAR(host->stamps[2], 0.15, 1e-6);
}

TEST_F(CoroutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
  host->StartCoroutine(host->Ticker(1, 0.1f));
  host->StartCoroutine(host->RealtimeTicker(0.1f));
  Time::SetTimeScale(0);
  Frames(60);
  ASSERT_EQ(host->stamps.size(), 1u) << "only the realtime wait finished";
  EXPECT_NEAR(host->stamps[0], 0.1, 0.02);
  Time::SetTimeScale(1);
  Frames(7);
  EXPECT_EQ(host->stamps.size(), 2u);
}

TEST_F(CoroutineTest, StartRunsToTheFirstWaitAndNestedRoutinesFinishFirst) {
  host->StartCoroutine(host->Outer());
  EXPECT_EQ(host->stamps, std::vector<double>{-1}) << "ran synchronously up to its first wait";
  Frames(30);
  ASSERT_EQ(host->stamps.size(), 4u);
  EXPECT_EQ(host->stamps.back(), -2);
}

TEST_F(CoroutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
  host->StartCoroutine(host->Ticker(100, 0.02f));
  Frames(3);
  size_t before = host->stamps.size();
  host->gameObject().SetActive(false);
  // No frame runs while the object is inactive, so deactivation itself must stop the routine.
  host->gameObject().SetActive(true);
  Frames(10);
  EXPECT_EQ(host->stamps.size(), before) << "reactivation does not resume stopped routines";

  host->StartCoroutine(host->Ticker(100, 0.02f));
  GameObject::Destroy(&host->gameObject());
  Frames(10);
  // The routine must be removed, not just left waiting forever.
  EXPECT_EQ(engine.scheduler().size(), 0u);
}

TEST_F(CoroutineTest, StopCoroutineStopsOnlyThatOne) {
  CoroutineId first = host->StartCoroutine(host->Ticker(10, 0.05f));
  host->StartCoroutine(host->RealtimeTicker(0.05f));
  host->StopCoroutine(first);
  Frames(10);
  // The one stamp comes from RealtimeTicker; the stopped Ticker never got past its first wait.
  EXPECT_EQ(host->stamps.size(), 1u);
}

TEST_F(CoroutineTest, DelayedCallsRunOnceOnTheirClock) {
  int scaled = 0, realtime = 0;
  host->CallAfter(0.5f, [&] { ++scaled; });
  host->CallAfterRealtime(0.5f, [&] { ++realtime; });
  Time::SetTimeScale(0);
  Frames(40);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(realtime, 1);
  Time::SetTimeScale(1);
  Frames(40);
  EXPECT_EQ(scaled, 1);
  Frames(40);
  EXPECT_EQ(scaled, 1);
}

TEST_F(CoroutineTest, CompletionResumesTheAwaitingRoutineWithItsValue) {
  Completion<std::string> answer;
  std::string got;
  struct Waiter : Component {
    // The coroutine keeps only a reference to out, so the caller's string must outlive it.
    Coroutine Wait(Completion<std::string> c, std::string& out) { out = co_await c; }
  };
  auto* w = GameObject::Create("w")->AddComponent<Waiter>();
  w->StartCoroutine(w->Wait(answer, got));
  // The lambda sets its own copy of answer, which works because copies share one result.
  std::thread worker([&] { engine.Post([answer] { answer.Set("done"); }); });
  worker.join();
  // The join ensures that the work is already queued, yet nothing runs until a frame does.
  EXPECT_EQ(got, "");
  Frames(1);
  EXPECT_EQ(got, "done") << "posted work runs at the start of the next frame";
}

TEST_F(CoroutineTest, PhysicsStepsFollowScaledTime) {
  struct Stepper : Component {
    int steps = 0;
    float seen = 0;
    void FixedUpdate() override {
      ++steps;
      seen = Time::deltaTime();
    }
  };
  auto* s = GameObject::Create("s")->AddComponent<Stepper>();
  Frames(1);  // Start
  // Drops any steps taken during the starting frame.
  s->steps = 0;
  Frames(50, 0.02);
  EXPECT_EQ(s->steps, 50);
  EXPECT_FLOAT_EQ(s->seen, 0.02f);
  Time::SetTimeScale(0);
  Frames(50, 0.02);
  EXPECT_EQ(s->steps, 50);
  Time::SetTimeScale(0.5f);
  Frames(50, 0.02);
  // At half speed, 50 frames of 0.02 s give 0.5 s, or 25 more steps: 50 + 25 = 75.
  EXPECT_EQ(s->steps, 75);
}

}  // namespace
}  // namespace engine::testing
