#include "game/App.h"

#include <chrono>
#include <cmath>
#include <optional>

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
#include "engine/render/RenderScaleGovernor.h"
#include "engine/render/RenderSystem.h"
#include "game/core/SaveKeys.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/input/Input.h"
#include "game/InputTape.h"
#include "game/RegisterGameComponents.h"
#include "game/ads/SimulatedAds.h"

namespace game {
namespace {

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
// With nothing to show, the game still opens and runs this long before it closes by itself.
constexpr double kIdleSecondsBeforeExit = 1.0;
// A headless replay goes on this long after its last event, so what that event started is saved.
constexpr double kSecondsAfterReplay = 1.0;

bool NothingToRun(engine::Engine& engine) {
  auto& scenes = engine.scenes();
  return scenes.activeScene().roots().empty() && scenes.persistentScene().roots().empty() && !scenes.isLoading();
}

// The built-in player loads its own level, and keeps to the virtual clock on the silent backend.
void StartFirstScene(engine::Engine& engine, const Options& options) {
  if (options.scene.empty()) engine.scenes().LoadScene(0);
  else engine.scenes().LoadScene(options.scene);
  // Headless runs stay on the silent backend: no device, and music keeps time with the virtual clock.
  if (!options.headless) engine.Get<engine::AudioSystem>().OpenDevice();
}

AutoplayRequest AutoplayRequestOf(const Options& options) {
  return {*options.autoplayLevel, options.then, options.playToLose ? AutoPlayer::Aim::Lose : AutoPlayer::Aim::Win,
          options.screenshotFile, options.screenshotAt};
}

// Screenshots draw at full size; --render-scale fixes the scale; otherwise the game starts at the
// scale it chose last time on this machine and keeps choosing from the frames it measures.
std::optional<engine::RenderScaleGovernor> StartRenderScale(engine::Engine& engine, const Options& options,
                                                           bool screenshot) {
  auto& renderer = engine.Get<engine::RenderSystem>();
  if (screenshot || options.headless) return std::nullopt;
  if (options.renderScale) {
    renderer.SetRenderScale(float(*options.renderScale));
    return std::nullopt;
  }
  renderer.SetRenderScale(float(engine::Save().GetInt(keys::kRenderScale, 100)) / 100.0f);
  return engine::RenderScaleGovernor(engine.Get<engine::Application>().targetFrameSeconds(), renderer.renderScale());
}

void FollowRenderScale(engine::Engine& engine, engine::RenderScaleGovernor& governor, double workSeconds) {
  auto& renderer = engine.Get<engine::RenderSystem>();
  const float scale = governor.AddFrame(workSeconds);
  if (scale == renderer.renderScale()) return;
  engine::log::Info("render scale {:.2f}", scale);
  renderer.SetRenderScale(scale);
  engine::Save().SetInt(keys::kRenderScale, int(std::lround(scale * 100.0f)));
}

}  // namespace

int RunGame(const Options& options) {
  engine::log::SetVerbose(options.verbose);
  engine::RegisterEngineComponents();
  RegisterGameComponents();
  engine::Engine engine;
  engine::Save().Open(options.saveDir.empty() ? engine::Application::UserDataFolder()
                                              : std::filesystem::path(options.saveDir));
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
  std::optional<double> quitAfter = options.quitAfter;
  if (!quitAfter && options.headless && tape.replaying()) quitAfter = *tape.replayEnd() + kSecondsAfterReplay;
  if (!options.autoplayLevel) StartFirstScene(engine, options);

  std::unique_ptr<engine::Display> display;
  if (!options.headless) {
    display = engine::Display::Open({options.fullscreen}, error);
    if (!display) {
      engine::log::Error("cannot open the window: {}", error);
      return 1;
    }
  }
  if (options.autoplayLevel) return AutoplayRun(engine, AutoplayRequestOf(options), display.get()).Run();
  std::optional<engine::RenderScaleGovernor> governor = StartRenderScale(engine, options, screenshot);

  auto last = std::chrono::steady_clock::now();
  bool shotFailed = false;
  while (!engine.quitRequested()) {
    if (display && !display->PumpEvents()) break;
    double frameSeconds = kHeadlessFrameSeconds;
    if (!options.headless && !screenshot) {
      auto now = std::chrono::steady_clock::now();
      frameSeconds = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    engine.Frame(frameSeconds);
    if (screenshot && engine::Time::time() >= *options.screenshotAt - 1e-9) {
      std::string error;
      if (!display->SaveScreenshot(options.screenshotFile, error)) {
        engine::log::Error("screenshot: {}", error);
        shotFailed = true;
      }
      break;
    }
    if (display) display->Present(!screenshot);
    if (governor && display) FollowRenderScale(engine, *governor, display->lastWorkSeconds());
    tape.AfterFrame(engine::Time::unscaledTime());
    if (quitAfter && engine::Time::unscaledTime() >= *quitAfter) break;
    if (NothingToRun(engine) && engine::Time::unscaledTime() >= kIdleSecondsBeforeExit) {
      engine::log::Info("no scene to run; exiting");
      break;
    }
  }
  engine.NotifyPause();
  const bool recorded = tape.Finish();
  return shotFailed || !recorded ? 1 : 0;
}

}  // namespace game
