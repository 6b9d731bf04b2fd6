#include "game/GameSession.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/EngineComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/BuildList.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Display.h"
#include "engine/render/RenderScaleGovernor.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/Resources.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/RegisterGameComponents.h"
#include "game/core/ComfortSettings.h"
#include "game/ads/SimulatedAds.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {

#if defined(__EMSCRIPTEN__)
// A page stays open after the built-in player's run: the game goes on where the run left it (the
// result card, or the scene its button opened), for a person to play on.
constexpr bool kRunsOnAfterTheBuiltInPlayer = true;
#else
constexpr bool kRunsOnAfterTheBuiltInPlayer = false;
#endif
// With nothing to show, the game still opens and runs this long before it closes by itself.
constexpr double kIdleSecondsBeforeExit = 1.0;
// A headless replay goes on this long after its last event, so what that event started is saved.
constexpr double kSecondsAfterReplay = 1.0;
// Runs that record or replay draw the game's random numbers from one seed, so a replay meets the
// same chances (an advertisement after a win, a music track) as the run it was recorded on.
constexpr std::uint32_t kTapeRandomSeed = 20270103;

AutoplayRequest AutoplayRequestOf(const Options& options) {
  return {*options.autoplayLevel, options.then, options.playToLose ? AutoPlayer::Aim::Lose : AutoPlayer::Aim::Win,
          options.screenshotFile, options.screenshotAt};
}

}  // namespace

GameSession::GameSession(const Options& options)
    : options_(options), clock_(options.headless || !options.screenshotFile.empty()) {}

GameSession::~GameSession() = default;

std::optional<int> GameSession::Start() {
  engine::log::SetVerbose(options_.verbose);
  engine::RegisterEngineComponents();
  RegisterGameComponents();
  engine_ = std::make_unique<engine::Engine>();
  engine::Engine& engine = *engine_;
  // Headless runs and the built-in player step a virtual clock (1/60 s a frame).
  engine.SetVirtualClock(options_.headless || options_.autoplayLevel.has_value() || !options_.screenshotFile.empty());
  const std::filesystem::path dataFolder =
      options_.saveDir.empty() ? engine::Application::UserDataFolder() : std::filesystem::path(options_.saveDir);
  engine::Save().Open(dataFolder);
  engine.Get<ComfortSettings>().Open(dataFolder);
  engine.Get<engine::SystemLanguage>().SetOverride(options_.language);
  if (auto now = engine::WallClock::ParseIso(options_.now)) engine.Get<engine::WallClock>().SetNow(*now);
  if (!options_.adConfigUrl.empty()) engine.Get<engine::Settings>().Override("adConfigServer", options_.adConfigUrl);
  // Nobody taps close in a headless run or for the built-in player, so advertisements close
  // themselves and a run never waits on one.
  std::string adProblems = SimulatedAds::Install(
      {options_.adKitFirst, options_.adKitSecond, options_.headless || options_.autoplayLevel.has_value()});
  if (!adProblems.empty()) engine::log::Warn("{}", adProblems);

  std::string error;
  if (!engine::BuildList::Configure(engine.scenes(), engine.Get<engine::Resources>().locator(), error)) {
    engine::log::Error("{}", error);
    return 1;
  }
  // A screenshot shows the frame at an exact game time, so that run steps the virtual clock.
  screenshot_ = !options_.screenshotFile.empty();
  if (screenshot_ && options_.headless) {
    engine::log::Error("--screenshot needs a window (leave out --headless)");
    return 2;
  }
  if (options_.autoplayLevel && options_.headless) return AutoplayRun(engine, AutoplayRequestOf(options_), nullptr).Run();
  if (!tape_.Open(options_.replayFile, options_.recordFile, error)) {
    engine::log::Error("{}", error);
    return 2;
  }
  tape_.Attach(engine.Get<engine::Input>());
  if (!options_.recordFile.empty() || !options_.replayFile.empty()) engine::Random::InitState(kTapeRandomSeed);
  quitAfter_ = options_.quitAfter;
  if (!quitAfter_ && options_.headless && tape_.replaying()) quitAfter_ = *tape_.replayEnd() + kSecondsAfterReplay;
  if (!options_.autoplayLevel) StartFirstScene();

  if (!options_.headless) {
    display_ = engine::Display::Open({options_.fullscreen}, error);
    if (!display_) {
      engine::log::Error("cannot open the window: {}", error);
      return 1;
    }
  }
  if (options_.autoplayLevel) {
    autoplay_ = std::make_unique<AutoplayRun>(engine, AutoplayRequestOf(options_), display_.get());
    autoplay_->Begin();
  } else {
    StartRenderScale();
  }
  clock_.Restart();
  return std::nullopt;
}

// The built-in player loads its own level, and keeps to the virtual clock on the silent backend.
void GameSession::StartFirstScene() {
  firstScene_ = options_.scene.empty() ? engine_->scenes().LoadScene(0) : engine_->scenes().LoadScene(options_.scene);
  // Headless runs stay on the silent backend: no device, and music keeps time with the virtual clock.
  if (!options_.headless) engine_->Get<engine::AudioSystem>().OpenDevice();
}

// Screenshots draw at full size; --render-scale fixes the scale; otherwise a window starts at the
// scale the game chose last time on this machine and keeps choosing from the frames it measures.
void GameSession::StartRenderScale() {
  if (!display_ || screenshot_) return;
  auto& renderer = engine_->Get<engine::RenderSystem>();
  if (options_.renderScale) {
    renderer.SetRenderScale(float(*options_.renderScale));
    return;
  }
  // A device setting, not progress: kept beside the save, never in it.
  renderer.SetRenderScale(float(engine_->Get<ComfortSettings>().renderScalePercent()) / 100.0f);
  renderScale_ = std::make_unique<engine::RenderScaleGovernor>(
      engine_->Get<engine::Application>().targetFrameSeconds(), renderer.renderScale());
}

void GameSession::FollowRenderScale() {
  if (!renderScale_ || !display_) return;
  auto& renderer = engine_->Get<engine::RenderSystem>();
  const float scale = renderScale_->AddFrame(display_->lastWorkSeconds());
  if (scale == renderer.renderScale()) return;
  engine::log::Info("render scale {:.2f}", scale);
  renderer.SetRenderScale(scale);
  engine_->Get<ComfortSettings>().SetRenderScalePercent(int(std::lround(scale * 100.0f)));
}

bool GameSession::NothingToRun() const {
  auto& scenes = engine_->scenes();
  return scenes.activeScene().roots().empty() && scenes.persistentScene().roots().empty() && !scenes.isLoading();
}

bool GameSession::Frame() {
  if (autoplay_ && !autoplayDone_) {
    if (autoplay_->Step()) return true;
    autoplayDone_ = true;
    if (!kRunsOnAfterTheBuiltInPlayer) return false;
    std::printf("built-in player: done with status %d; the game runs on\n", autoplay_->status());
    std::fflush(stdout);
    clock_.Restart();
  }
  engine::Engine& engine = *engine_;
  if (engine.quitRequested()) return false;
  if (display_ && !display_->PumpEvents()) return false;
  // A screenshot needs the frame it takes drawn.
  const bool drawn = screenshot_ || idle_.BeforeFrame(engine);
  engine.SetRenderEnabled(drawn);
  engine.Frame(clock_.Next());
  if (firstScene_ && firstScene_->failed()) {
    // Without its first scene the game has nothing to show or to go back to.
    engine::log::Error("the first scene cannot be loaded; nothing can run");
    nothingToRun_ = true;
    return false;
  }
  if (screenshot_ && engine::Time::time() >= *options_.screenshotAt - 1e-9) {
    std::string error;
    if (!display_->SaveScreenshot(options_.screenshotFile, error)) {
      engine::log::Error("screenshot: {}", error);
      shotFailed_ = true;
    }
    return false;
  }
  if (display_ && drawn) {
    display_->Present(!screenshot_);
    FollowRenderScale();
  } else if (display_) {
    display_->WaitForNextFrame();
  }
  tape_.AfterFrame(engine::Time::unscaledTime());
  if (quitAfter_ && engine::Time::unscaledTime() >= *quitAfter_) return false;
  if (NothingToRun() && engine::Time::unscaledTime() >= kIdleSecondsBeforeExit) {
    engine::log::Info("no scene to run; exiting");
    return false;
  }
  return true;
}

int GameSession::Finish() {
  if (autoplay_ && !kRunsOnAfterTheBuiltInPlayer) return autoplay_->status();
  engine_->NotifyPause();
  const bool recorded = tape_.Finish();
  return shotFailed_ || !recorded || nothingToRun_ ? 1 : 0;
}

}  // namespace game
