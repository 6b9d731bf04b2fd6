// Scenes from the build list loaded in the background through the real scene manager.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/SceneLoading.h"
#include "tests/engine/support/TestComponents.h"
#include "engine/data/BuildList.h"

namespace {

using test_support::At;
using test_support::ComponentAt;
using test_support::Probe;

// Starts with "Start" as the running scene, so a test can see whether a background load replaces
// it or leaves it alone.
class SceneLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::RegisterTestComponents();
    std::string error;
    // The build list must be in place before the first load, since scenes are then asked for by
    // name or index.
    ASSERT_TRUE(engine::BuildList::Configure(engine_.scenes(), test_support::DataFixtures(), error)) << error;
    engine_.scenes().LoadScene("Start");
    // The load takes effect in a frame, so the active scene is checked only after this.
    engine_.Frame(1.0 / 60);
    ASSERT_EQ(engine_.scenes().activeScene().name(), "Start");
  }

  // Runs frames until the loading thread has finished its part. The clock is the engine's
  // virtual one; the real-time bound only guards against a worker that never ends.
  void FramesUntilPrepared(const engine::AsyncOperation& op) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Progress stops at 0.9 when the file is ready, and isDone ends the wait for a load that fails
    // before that. Running out of time is not reported here; the caller's next checks fail
    // instead.
    while (op.progress() < 0.9f && !op.isDone() && std::chrono::steady_clock::now() < giveUp) {
      engine_.Frame(1.0 / 60);
      // Gives the loading thread a chance to run, as the frames themselves take almost no real
      // time.
      std::this_thread::yield();
    }
  }

  engine::Engine engine_;
  test_support::LogCapture log_;
};

TEST_F(SceneLoadingTest, HeldLoadWaitsAtNinetyPercentThenActivates) {
  auto op = engine_.scenes().LoadSceneAsync("Level");
  // Must be set before the next frame, or a quick worker could let the scene activate at once.
  op->allowSceneActivation = false;
  EXPECT_LT(op->progress(), 1.0f);
  FramesUntilPrepared(*op);
  ASSERT_FLOAT_EQ(op->progress(), 0.9f);

  // Many more frames must not change anything while activation is held back.
  engine_.RunFrames(120);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine_.scenes().activeScene().name(), "Start");
  EXPECT_TRUE(At(engine_, "Menu")->GetComponent<Probe>()->isActiveAndEnabled());
  EXPECT_FALSE(At(engine_, "Level 7")) << "nothing of the new scene exists before activation";

  // Allowing activation does nothing by itself; the next frame swaps the scenes.
  op->allowSceneActivation = true;
  engine_.Frame(1.0 / 60);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine_.scenes().activeScene().name(), "Level");
  EXPECT_EQ(engine_.scenes().activeScene().buildIndex(), 1);
  EXPECT_FALSE(At(engine_, "Menu"));
  auto* hero = ComponentAt<Probe>(engine_, "Level 7/Hero");
  ASSERT_TRUE(hero);
  EXPECT_TRUE(hero->awoken);
  EXPECT_EQ(hero->partnerValueAtAwake, 9);
  EXPECT_EQ(log_.text(), "");
}

TEST_F(SceneLoadingTest, LoadsByBuildIndex) {
  auto op = engine_.scenes().LoadSceneAsync(2);
  FramesUntilPrepared(*op);
  // The wait may end as soon as the file is ready, so one more frame is given for activation.
  engine_.Frame(1.0 / 60);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(engine_.scenes().activeScene().name(), "Fields");
  EXPECT_TRUE(At(engine_, "Holder"));
}

// Both names run in the same engine, so the second load also shows that a failure does not block
// later ones.
TEST_F(SceneLoadingTest, BackgroundFailuresNameTheFileAndKeepTheRunningScene) {
  for (const char* name : {"Broken", "Missing"}) {
    SCOPED_TRACE(name);
    log_.Clear();
    auto op = engine_.scenes().LoadSceneAsync(name);
    FramesUntilPrepared(*op);
    engine_.Frame(1.0 / 60);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(engine_.scenes().activeScene().name(), "Start");
    EXPECT_TRUE(At(engine_, "Menu"));
    EXPECT_TRUE(log_.Contains(std::string("error: scene '") + name + "' cannot be loaded: scenes/" + name + ".json: "))
        << log_.text();
  }
}

}  // namespace
