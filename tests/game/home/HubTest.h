#pragma once
// A fresh engine with the game's components and the game's own scene files, for tests of the
// loading scene and the home hub. Scenes that a test only travels to (a level, or a home scene
// when the test is about the route) can be stubbed: they load as one empty object named
// "Stub of NAME", so a test sees where the game went without building that scene.
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/data/BuildList.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/WallClock.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterGameComponents.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"

namespace game::testing {

class StubbingSceneSource final : public engine::SceneSource {
 public:
  explicit StubbingSceneSource(std::shared_ptr<engine::SceneSource> files) : files_(std::move(files)) {}

  void Stub(const std::string& name) { stubs_.insert(name); }
  // The scene's file fails to load, as a damaged or missing file does.
  void Break(const std::string& name) { broken_.insert(name); }

  std::unique_ptr<engine::PreparedScene> Prepare(const std::string& sceneName, std::string& error) override {
    if (broken_.contains(sceneName)) {
      error = "scenes/" + sceneName + ".json: damaged for the test";
      return nullptr;
    }
    if (stubs_.contains(sceneName)) return std::make_unique<Stubbed>(sceneName);
    return files_->Prepare(sceneName, error);
  }

 private:
  class Stubbed final : public engine::PreparedScene {
   public:
    explicit Stubbed(std::string name) : name_(std::move(name)) {}
    void Build(engine::Scene& scene) override { scene.Adopt(engine::GameObject::New("Stub of " + name_)); }

   private:
    std::string name_;
  };

  std::shared_ptr<engine::SceneSource> files_;
  std::set<std::string> stubs_;
  std::set<std::string> broken_;
};

class HubTest : public ::testing::Test {
 protected:
  // Every test starts at the same local moment, so the sign-in calendar is the same on every run.
  static constexpr const char* kTestNow = "2027-01-04T12:00:00";

  engine::Engine engine;
  std::shared_ptr<StubbingSceneSource> scenes;

  void SetUp() override {
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    engine.Get<engine::Screen>().SetSize(1920, 1080);
    std::string error;
    auto files = engine::AssetLocator::Default();
    ASSERT_TRUE(engine::BuildList::Configure(engine.scenes(), files, error)) << error;
    scenes = std::make_shared<StubbingSceneSource>(std::make_shared<engine::JsonSceneSource>(files));
    engine.scenes().SetSource(scenes);
    SetNow(kTestNow);
  }

  void SetNow(const char* localTime) {
    auto now = engine::WallClock::ParseIso(localTime);
    ASSERT_TRUE(now) << localTime;
    engine.Get<engine::WallClock>().SetNow(*now);
  }
  // Today's sign-in reward already claimed, so the calendar stays closed over the hub (for
  // tests about the hub's other screens).
  void SignedInToday() {
    save().SetInt(keys::kSignNum, 1);
    save().SetString(keys::kSignData, engine::WallClock::FormatIso(engine.Get<engine::WallClock>().Now()));
  }

  void Stub(std::initializer_list<const char*> names) {
    for (const char* name : names) scenes->Stub(name);
  }
  void SetLanguage(const char* code) { engine.Get<engine::SystemLanguage>().SetOverride(code); }

  // The data manager the loading scene leaves behind, for tests that open a home scene directly.
  DataManager* KeepDataManager() {
    engine::GameObject* holder = engine::GameObject::Create("DataManager");
    auto* data = holder->AddComponent<DataManager>();
    Frames(1);
    return data;
  }

  // Loads a scene the way a scene change does and runs its first frame.
  void Open(const std::string& name) {
    engine.scenes().LoadScene(name);
    Frames(1);
    ASSERT_EQ(activeSceneName(), name);
  }

  // Runs frames of the virtual clock until `done` holds, as long as background work may take in
  // real time; returns whether it held.
  template <class Condition>
  bool FramesUntil(Condition done, double maxGameSeconds = 30) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    double start = engine::Time::unscaledTime();
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp || engine::Time::unscaledTime() - start > maxGameSeconds) return false;
      // A scene still being prepared holds the virtual clock, as in headless runs: a slow machine
      // (or the thread sanitizer) must not use up the game time the wait allows.
      engine.scenes().FinishPreparing();
      engine.Frame(1.0 / 60);
      std::this_thread::yield();
    }
    return true;
  }

  void Frames(int count, double seconds = 1.0 / 60) { engine.RunFrames(count, seconds); }
  void RunFor(double seconds) { engine.RunFor(seconds); }

  const std::string& activeSceneName() { return engine.scenes().activeScene().name(); }
  engine::SaveStore& save() { return engine::Save(); }

  // An object by its path from a root of the active scene, inactive ones included.
  engine::GameObject* At(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (auto& root : engine.scenes().activeScene().roots()) {
      if (root->name != first) continue;
      if (slash == std::string::npos) return root.get();
      if (engine::GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
  }
  template <class T>
  T* ComponentAt(const std::string& path) {
    engine::GameObject* object = At(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // A finger pressed and lifted on the middle of a widget, a frame each.
  void Tap(const std::string& path) {
    engine::GameObject* widget = At(path);
    ASSERT_TRUE(widget) << path;
    auto* rect = widget->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(rect) << path;
    const glm::vec2 at = rect->ScreenCenter();
    auto& input = engine.Get<engine::Input>();
    input.QueuePointer({engine::PointerPhase::Down, 0, at, nullptr});
    Frames(1);
    input.QueuePointer({engine::PointerPhase::Up, 0, at, nullptr});
    Frames(1);
  }
};

}  // namespace game::testing
