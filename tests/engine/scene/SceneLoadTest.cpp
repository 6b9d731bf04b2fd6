/*
 * Checks how a scene load moves from request to activation, and what is left in place when it
 * fails. The source's Prepare waits on a worker thread until the test opens its gate, and the
 * prepared scene is then built when a frame activates it. Until that frame the old scene stays the
 * active one, so tests look at both sides of the switch. A test that starts a load has to open the
 * gate, or Prepare never returns.
 */
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

// Prepares on the worker only when the test lets it, so progress can be seen in each state.
class GatedSource : public SceneSource {
 public:
  // Atomic because the test thread, or a helper thread, sets it while the worker is reading it.
  std::atomic<bool> open{false};
  std::unique_ptr<PreparedScene> Prepare(const std::string& name, std::string& error) override {
    while (!open) std::this_thread::yield();
    if (name == "broken") {
      error = "scenes/broken.json: line 3: expected '}'";
      return nullptr;
    }
    // A local struct cannot use the function's parameters, so the scene name is copied into a
    // field for Build to read later.
    struct Built : PreparedScene {
      std::string name;
      void Build(Scene& s) override { s.Adopt(GameObject::New("from " + name)); }
    };
    auto built = std::make_unique<Built>();
    built->name = name;
    return built;
  }
};

class SceneLoadTest : public EngineTest {
 protected:
  std::shared_ptr<GatedSource> source = std::make_shared<GatedSource>();
  void SetUp() override {
    // Positions matter: "1" is at index 1 and "HomeOne" at index 3, and 99 lies outside the list.
    engine.scenes().SetBuildList({"Loading", "1", "broken", "HomeOne"});
    engine.scenes().SetSource(source);
  }
  // The worker runs in real time, so the number of frames it needs is not known. The cap turns a
  // load that never finishes into a failed check instead of an endless loop.
  void FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 100000 && !done(); ++i) Frames(1);
  }
};

TEST_F(SceneLoadTest, HeldActivationWaitsAtNinetyPercent) {
  GameObject::Create("old");
  auto op = engine.scenes().LoadSceneAsync("HomeOne");
  // Set before the first frame, so that no frame can activate the scene. Progress then stops at
  // 0.9, which means prepared but held.
  op->allowSceneActivation = false;
  Frames(3);
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  source->open = true;
  FramesUntil([&] { return op->progress() >= 0.9f; });
  Frames(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(GameObject::Find("old"), nullptr) << "the running scene stays while held";

  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine.scenes().activeScene().name(), "HomeOne");
  EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 3);
  EXPECT_EQ(GameObject::Find("old"), nullptr);
  EXPECT_NE(GameObject::Find("from HomeOne"), nullptr);
}

TEST_F(SceneLoadTest, AVirtualClockWaitsForPreparingSoASlowLoadTakesNoGameTime) {
  // The worker is held for a while in real time; a run that finishes preparing before each frame
  // still meets the new scene on the first frame after asking.
  std::thread opener([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    source->open = true;
  });
  engine.SetVirtualClock(true);
  engine.scenes().LoadSceneAsync("HomeOne");
  // This one frame blocks until the worker is done, which is about 50 ms of real time, while game
  // time advances by a single frame.
  Frames(1);
  opener.join();
  EXPECT_EQ(engine.scenes().activeScene().name(), "HomeOne");
}

TEST_F(SceneLoadTest, LoadByBuildIndexActivatesNextFrameAndLogsTheName) {
  source->open = true;
  std::string logged;
  log::SetVerbose(true);
  // The log keeps a pointer to this local string, so capturing has to be switched off before the
  // test returns.
  log::CaptureInto(&logged);
  engine.scenes().LoadScene(1);
  EXPECT_EQ(engine.scenes().activeScene().name(), "Untitled");
  Frames(1);
  log::CaptureInto(nullptr);
  log::SetVerbose(false);
  EXPECT_EQ(engine.scenes().activeScene().name(), "1");
  EXPECT_NE(logged.find("scene: 1\n"), std::string::npos);
}

TEST_F(SceneLoadTest, FailuresNameTheSceneAndKeepTheRunningOne) {
  source->open = true;
  GameObject::Create("survivor");
  std::vector<std::string> told;
  engine.scenes().AddFailureListener([&](const std::string& name) { told.push_back(name); });
  std::string logged;
  log::CaptureInto(&logged);
  auto broken = engine.scenes().LoadSceneAsync("broken");
  auto unknown = engine.scenes().LoadSceneAsync("Nowhere");
  auto outOfRange = engine.scenes().LoadScene(99);
  FramesUntil([&] { return broken->isDone(); });
  log::CaptureInto(nullptr);
  EXPECT_TRUE(broken->failed());
  EXPECT_TRUE(unknown->failed());
  EXPECT_TRUE(outOfRange->failed());
  EXPECT_NE(logged.find("scenes/broken.json: line 3"), std::string::npos);
  EXPECT_NE(logged.find("'Nowhere'"), std::string::npos);
  EXPECT_NE(GameObject::Find("survivor"), nullptr);
  EXPECT_EQ(engine.scenes().activeScene().name(), "Untitled");
  // "broken" was asked for first but is told last, because it fails only once the worker has tried
  // it. An index outside the list has no name and is reported as "#99".
  EXPECT_EQ(told, (std::vector<std::string>{"Nowhere", "#99", "broken"})) << "each failure told once, as it happens";
}

}  // namespace
}  // namespace engine::testing
