#include "game/autoplay/AutoplayRun.h"

#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/render/Display.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/autoplay/SavedProgressLine.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A level that has not ended by then is not being played.
constexpr double kGiveUpSeconds = 1500.0;
constexpr double kNextSceneSeconds = 10.0;
constexpr double kTimeEpsilon = 1e-9;

void PrintLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

AutoplayRun::AutoplayRun(engine::Engine& engine, const AutoplayRequest& request, engine::Display* display)
    : engine_(engine), request_(request), display_(display), player_(engine, request.aim) {}

int AutoplayRun::Run() {
  Begin();
  while (Step()) {
  }
  return status_;
}

// As a phone starts the game: the loading scene brings the long-lived services and the chosen ad
// network with its adapter, then hands over to the first level (a fresh install) or a home scene;
// from there the level is opened as the level map opens it.
void AutoplayRun::Begin() {
  engine_.SetVirtualClock(true);
  engine_.scenes().LoadScene(0);
  stage_ = Stage::Launch;
}

bool AutoplayRun::Step() {
  switch (stage_) {
    case Stage::Launch: return StepLaunch();
    case Stage::OpenLevel: return StepOpenLevel();
    case Stage::Play: return StepPlay();
    case Stage::Screenshot: return StepScreenshot();
    case Stage::Leave: return StepLeave();
    case Stage::Done: return false;
  }
  return false;
}

bool AutoplayRun::End(int status) {
  status_ = status;
  stage_ = Stage::Done;
  return false;
}

bool AutoplayRun::SettledIn(int buildIndex) {
  engine::SceneManager& scenes = engine_.scenes();
  return scenes.activeScene().buildIndex() == buildIndex && !scenes.isLoading();
}

bool AutoplayRun::NotReached() {
  engine::log::Error("level {} could not be reached from the loading scene", request_.level);
  return End(1);
}

bool AutoplayRun::StepLaunch() {
  engine::SceneManager& scenes = engine_.scenes();
  if (scenes.activeScene().buildIndex() > 0 && !scenes.isLoading()) {
    if (SettledIn(request_.level)) {
      stage_ = Stage::Play;
      return true;
    }
    engine::Save().SetInt(keys::kNowLevel, request_.level);
    scenes.LoadSceneAsync(request_.level);
    stage_ = Stage::OpenLevel;
    return true;
  }
  if (engine::Time::unscaledTime() >= kGiveUpSeconds || !Advance()) return NotReached();
  Show();
  return true;
}

bool AutoplayRun::StepOpenLevel() {
  if (SettledIn(request_.level)) {
    stage_ = Stage::Play;
    return true;
  }
  if (engine::Time::unscaledTime() >= kGiveUpSeconds || !Advance()) return NotReached();
  Show();
  return true;
}

bool AutoplayRun::StepPlay() {
  if (engine::Time::unscaledTime() >= kGiveUpSeconds || !Advance()) {
    engine::log::Error("level {} could not be played to an end", request_.level);
    return End(1);
  }
  std::optional<AutoPlayer::Outcome> outcome = player_.Step();
  ShootWhenDue(outcome.has_value());
  Show();
  if (outcome) {
    PrintLine(AutoPlayer::Describe(request_.level, *outcome));
    PrintLine(SavedProgressLine::Describe(engine::Save(), request_.level, *outcome));
    stage_ = Stage::Screenshot;
  }
  return true;
}

// A screenshot asked for at a game time after the result keeps the result on screen until then.
bool AutoplayRun::StepScreenshot() {
  if (!ScreenshotPending()) return shotFailed_ ? End(1) : StartLeaving();
  if (!Advance()) return End(1);
  ShootWhenDue(true);
  Show();
  return true;
}

bool AutoplayRun::ScreenshotPending() const { return display_ && !request_.screenshotFile.empty() && !shotTaken_; }

void AutoplayRun::ShootWhenDue(bool resultSettled) {
  if (!ScreenshotPending()) return;
  const bool due = request_.screenshotAt ? engine::Time::time() >= *request_.screenshotAt - kTimeEpsilon : resultSettled;
  if (!due) return;
  std::string error;
  if (!display_->SaveScreenshot(request_.screenshotFile, error)) {
    engine::log::Error("screenshot: {}", error);
    shotFailed_ = true;
  }
  shotTaken_ = true;
}

bool AutoplayRun::Advance() {
  if (engine_.quitRequested()) return false;
  if (display_ && !display_->PumpEvents()) return false;
  engine_.Frame(kFrameSeconds);
  return true;
}

// A run that writes a screenshot goes as fast as it can; one that is watched keeps real time.
void AutoplayRun::Show() {
  if (display_) display_->Present(request_.screenshotFile.empty());
}

bool AutoplayRun::StartLeaving() {
  if (request_.then.empty()) return End(0);
  sceneBeforeLeaving_ = engine_.scenes().activeScene().name();
  if (!player_.TapResult(request_.then)) {
    engine::log::Error("no '{}' button on the result card", request_.then);
    return End(1);
  }
  leaveUntil_ = engine::Time::unscaledTime() + kNextSceneSeconds;
  stage_ = Stage::Leave;
  return true;
}

bool AutoplayRun::StepLeave() {
  if (engine::Time::unscaledTime() < leaveUntil_ && Advance()) {
    Show();
    const bool arrived = engine_.scenes().activeScene().name() != sceneBeforeLeaving_ && !engine_.scenes().isLoading();
    if (!arrived) return true;
  }
  PrintLine("scene " + engine_.scenes().activeScene().name());
  return End(0);
}

}  // namespace game
