#pragma once
// An engine on a virtual clock with both stand-in kits in manual mode (their thread runs only
// when the fixture pumps it, after every frame), the scene's music playing, and scenes of
// nothing whose loads are counted, so the scene changes of a payout can be seen.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/RegisterGameComponents.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/GoogleAdManager.h"
#include "game/ads/JudgeServerConnect.h"
#include "game/ads/PangolinController.h"
#include "game/ads/RewardHandlers.h"
#include "game/core/AudioManager.h"
#include "sdk/first/Kit.h"
#include "sdk/second/Kit.h"
#include "sdk/sim/AdOverlay.h"

namespace game::testing {

// Every scene is empty; the names it was asked to prepare are kept (loads prepare on a worker).
class CountingSceneSource : public engine::SceneSource {
 public:
  std::unique_ptr<engine::PreparedScene> Prepare(const std::string& sceneName, std::string&) override {
    {
      std::lock_guard lock(mutex_);
      prepared_.push_back(sceneName);
    }
    struct Empty : engine::PreparedScene {
      void Build(engine::Scene&) override {}
    };
    return std::make_unique<Empty>();
  }
  std::vector<std::string> prepared() const {
    std::lock_guard lock(mutex_);
    return prepared_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> prepared_;
};

class AdsTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr double kLatency = 0.5;
  static constexpr double kAdSeconds = 15;
  static constexpr double kCloseAfter = 5;

  engine::Engine engine;
  std::shared_ptr<CountingSceneSource> scenes = std::make_shared<CountingSceneSource>();
  engine::AudioSource* music = nullptr;
  const std::thread::id mainThread = std::this_thread::get_id();

  void SetUp() override {
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    std::vector<std::string> build = {"Loading"};
    for (int level = 1; level <= 36; ++level) build.push_back(std::to_string(level));
    engine.scenes().SetBuildList(build);
    engine.scenes().SetSource(scenes);
    engine.scenes().LoadScene("5");
    engine.Frame(kFrame);
    loadsBefore_ = scenes->prepared().size();
    ConfigureFirst([](sdk::sim::KitSettings&) {});
    ConfigureSecond([](sdk::sim::KitSettings&) {});
    StartMusic();
  }

  static sdk::sim::KitSettings Manual(sdk::sim::KitSettings settings) {
    settings.workerMode = sdk::sim::WorkerMode::Manual;
    settings.loadLatencySeconds = kLatency;
    settings.adSeconds = kAdSeconds;
    settings.closeButtonAfterSeconds = kCloseAfter;
    return settings;
  }
  template <class Change>
  void ConfigureFirst(Change change) {
    sdk::sim::KitSettings s = Manual(sdk::first::Kit::DefaultSettings());
    change(s);
    sdk::first::Kit::Current().Configure(s);
  }
  template <class Change>
  void ConfigureSecond(Change change) {
    sdk::sim::KitSettings s = Manual(sdk::second::Kit::DefaultSettings());
    change(s);
    sdk::second::Kit::Current().Configure(s);
  }

  // The level's audio manager, kept across the payout's scene loads, playing music "one".
  void StartMusic() {
    engine::GameObject* object = engine::GameObject::Create("Audio");
    engine::GameObject::DontDestroyOnLoad(object);
    music = object->AddComponent<engine::AudioSource>();
    music->SetClip(engine.Get<engine::AudioSystem>().Load("Music/one"));
    music->SetLoop(true);
    object->AddComponent<AudioManager>()->MusicPlayer = music;
    music->Play();
  }

  // The network selection, already decided: disabled, so it sends no request.
  JudgeServerConnect* Selection(ADType network) {
    engine::GameObject* object = engine::GameObject::Create("AdNetworks");
    auto* selection = object->AddComponent<JudgeServerConnect>();
    selection->SetEnabled(false);
    selection->useADType = network;
    return selection;
  }
  GoogleAdManager* Google() {
    return engine::GameObject::Create("Google")->AddComponent<GoogleAdManager>();
  }
  PangolinController* Pangle() {
    return engine::GameObject::Create("Pangle")->AddComponent<PangolinController>();
  }

  // Frames of the virtual clock; after each, the kits' threads run what is due.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.Frame(kFrame);
      sdk::first::Kit::Current().Pump();
      sdk::second::Kit::Current().Pump();
    }
  }
  void RunFor(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  // Long enough for a load and the hand-over of its result.
  void Settle() { RunFor(kLatency + 0.1); }

  sdk::sim::AdOverlay& overlay() { return sdk::sim::AdOverlay::Current(); }
  bool TapClose() {
    sdk::sim::ScreenRect close = overlay().layout().CloseButton(overlay().screenSize());
    return overlay().Tap(close.x + close.width / 2, close.y + close.height / 2);
  }
  bool TapMiddle() {
    sdk::sim::ScreenSize screen = overlay().screenSize();
    return overlay().Tap(screen.width / 2.f, screen.height / 2.f);
  }

  // Scene loads run on a worker in real time: frames on a frozen clock until they are done.
  void FinishLoads() {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine.scenes().isLoading() && std::chrono::steady_clock::now() < limit) {
      engine.Frame(0);
      std::this_thread::yield();
    }
  }
  // The scenes loaded since the fixture's own: the payout reloads the active one ("5") for
  // kind `again` and opens a level by its number for kind `level`.
  std::vector<std::string> Loaded() {
    FinishLoads();
    std::vector<std::string> all = scenes->prepared();
    return {all.begin() + static_cast<long>(loadsBefore_), all.end()};
  }

 private:
  size_t loadsBefore_ = 0;
};

// One network chosen, and the scene's ad facade kept across scene loads. In place of the screens,
// the facade pays every reward kind into `paid`, with the thread it ran on, so a test sees each
// payout of the adapters on its own.
class AdapterTest : public AdsTest {
 protected:
  struct Payout {
    AdType kind;
    std::thread::id thread;
  };
  AdMiddleware* facade = nullptr;
  std::vector<Payout> paid;

  void Choose(ADType network) {
    Selection(network);
    engine::GameObject* object = engine::GameObject::Create("Facade");
    engine::GameObject::DontDestroyOnLoad(object);
    facade = object->AddComponent<AdMiddleware>();
    for (int value = 0; value < kAdTypeCount; ++value) {
      const auto kind = static_cast<AdType>(value);
      RewardHandlers::Register(kind, *facade, [this, kind] { paid.push_back({kind, std::this_thread::get_id()}); });
    }
  }
  std::vector<AdType> PaidKinds() const {
    std::vector<AdType> kinds;
    for (const Payout& payout : paid) kinds.push_back(payout.kind);
    return kinds;
  }
  // Music plays for a while, then a rewarded video of kind `again`. Returns where the music was
  // when the video was asked for.
  double AskForReward(double musicSeconds) {
    RunFor(musicSeconds);
    double position = music->time();
    facade->ShowRewardAd(AdType::again);
    Frames(2);
    return position;
  }
};

}  // namespace game::testing
