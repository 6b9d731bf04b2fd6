#include "game/App.h"

#include <chrono>
#include <cstdint>

#include "engine/EngineComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/BuildList.h"
#include "engine/res/Resources.h"
#include "engine/platform/Log.h"
#include "game/autoplay/AutoplayRun.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Display.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/input/Input.h"
#include "game/FrameClock.h"
#include "game/IdleRedraw.h"
#include "game/InputTape.h"
#include "game/core/ComfortSettings.h"
#include "game/RegisterGameComponents.h"
#include "game/ads/SimulatedAds.h"

namespace game {
namespace {

// With nothing to show, the game still opens and runs this long before it closes by itself.
constexpr double kIdleSecondsBeforeExit = 1.0;
// A headless replay goes on this long after its last event, so what that event started is saved.
constexpr double kSecondsAfterReplay = 1.0;
// Runs that record or replay draw the game's random numbers from one seed, so a replay meets the
// same chances (an advertisement after a win, a music track) as the run it was recorded on.
constexpr std::uint32_t kTapeRandomSeed = 20270103;

bool NothingToRun(engine::Engine& engine) {
  auto& scenes = engine.scenes();
  return scenes.activeScene().roots().empty() && scenes.persistentScene().roots().empty() && !scenes.isLoading();
}

// The built-in player loads its own level, and keeps to the virtual clock on the silent backend.
std::shared_ptr<engine::AsyncOperation> StartFirstScene(engine::Engine& engine, const Options& options) {
  auto load = options.scene.empty() ? engine.scenes().LoadScene(0) : engine.scenes().LoadScene(options.scene);
  // Headless runs stay on the silent backend: no device, and music keeps time with the virtual clock.
  if (!options.headless) engine.Get<engine::AudioSystem>().OpenDevice();
  return load;
}

AutoplayRequest AutoplayRequestOf(const Options& options) {
  return {*options.autoplayLevel, options.then, options.playToLose ? AutoPlayer::Aim::Lose : AutoPlayer::Aim::Win,
          options.screenshotFile, options.screenshotAt};
}

}  // namespace

int RunGame(const Options& options) {
  engine::log::SetVerbose(options.verbose);
  engine::RegisterEngineComponents();
  RegisterGameComponents();
  engine::Engine engine;
  const std::filesystem::path dataFolder =
      options.saveDir.empty() ? engine::Application::UserDataFolder() : std::filesystem::path(options.saveDir);
  engine::Save().Open(dataFolder);
  engine.Get<ComfortSettings>().Open(dataFolder);
  engine.Get<engine::SystemLanguage>().SetOverride(options.language);
  if (auto now = engine::WallClock::ParseIso(options.now)) engine.Get<engine::WallClock>().SetNow(*now);
  if (!options.adConfigUrl.empty()) engine.Get<engine::Settings>().Override("adConfigServer", options.adConfigUrl);
  // Nobody taps close in a headless run or for the built-in player, so advertisements close
  // themselves and a run never waits on one.
  std::string adProblems = SimulatedAds::Install(
      {options.adKitFirst, options.adKitSecond, options.headless || options.autoplayLevel.has_value()});
  if (!adProblems.empty()) engine::log::Warn("{}", adProblems);

  std::string error;
  if (!engine::BuildList::Configure(engine.scenes(), engine.Get<engine::Resources>().locator(), error)) {
    engine::log::Error("{}", error);
    return 1;
  }
  // A screenshot shows the frame at an exact game time, so that run steps the virtual clock.
  const bool screenshot = !options.screenshotFile.empty();
  if (screenshot && options.headless) {
    engine::log::Error("--screenshot needs a window (leave out --headless)");
    return 2;
  }
  if (options.autoplayLevel && options.headless) return AutoplayRun(engine, AutoplayRequestOf(options), nullptr).Run();
  InputTape tape;
  if (!tape.Open(options.replayFile, options.recordFile, error)) {
    engine::log::Error("{}", error);
    return 2;
  }
  tape.Attach(engine.Get<engine::Input>());
  if (!options.recordFile.empty() || !options.replayFile.empty()) engine::Random::InitState(kTapeRandomSeed);
  std::optional<double> quitAfter = options.quitAfter;
  if (!quitAfter && options.headless && tape.replaying()) quitAfter = *tape.replayEnd() + kSecondsAfterReplay;
  std::shared_ptr<engine::AsyncOperation> firstScene;
  if (!options.autoplayLevel) firstScene = StartFirstScene(engine, options);

  std::unique_ptr<engine::Display> display;
  if (!options.headless) {
    display = engine::Display::Open({options.fullscreen}, error);
    if (!display) {
      engine::log::Error("cannot open the window: {}", error);
      return 1;
    }
  }
  if (options.autoplayLevel) return AutoplayRun(engine, AutoplayRequestOf(options), display.get()).Run();

  FrameClock clock(options.headless || screenshot);
  IdleRedraw idle;
  bool shotFailed = false;
  bool nothingToRun = false;
  while (!engine.quitRequested()) {
    if (display && !display->PumpEvents()) break;
    // A screenshot needs the frame it takes drawn.
    const bool drawn = screenshot || idle.BeforeFrame(engine);
    engine.SetRenderEnabled(drawn);
    // Headless, the clock is virtual: a load must not take more game time on a busy machine.
    if (options.headless) engine.scenes().FinishPreparing();
    engine.Frame(clock.Next());
    if (firstScene && firstScene->failed()) {
      // Without its first scene the game has nothing to show or to go back to.
      engine::log::Error("the first scene cannot be loaded; nothing can run");
      nothingToRun = true;
      break;
    }
    if (screenshot && engine::Time::time() >= *options.screenshotAt - 1e-9) {
      std::string error;
      if (!display->SaveScreenshot(options.screenshotFile, error)) {
        engine::log::Error("screenshot: {}", error);
        shotFailed = true;
      }
      break;
    }
    if (display && drawn) display->Present(!screenshot);
    else if (display) display->WaitForNextFrame();
    tape.AfterFrame(engine::Time::unscaledTime());
    if (quitAfter && engine::Time::unscaledTime() >= *quitAfter) break;
    if (NothingToRun(engine) && engine::Time::unscaledTime() >= kIdleSecondsBeforeExit) {
      engine::log::Info("no scene to run; exiting");
      break;
    }
  }
  engine.NotifyPause();
  const bool recorded = tape.Finish();
  return shotFailed || !recorded || nothingToRun ? 1 : 0;
}

}  // namespace game
