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
  if (!Launch()) {
    engine::log::Error("level {} could not be reached from the loading scene", request_.level);
    return 1;
  }
  std::optional<AutoPlayer::Outcome> outcome = PlayToEnd();
  if (!outcome) {
    engine::log::Error("level {} could not be played to an end", request_.level);
    return 1;
  }
  PrintLine(AutoPlayer::Describe(request_.level, *outcome));
  PrintLine(SavedProgressLine::Describe(engine::Save(), request_.level, *outcome));
  if (!WaitForScreenshotTime() || shotFailed_) return 1;
  if (!request_.then.empty() && !LeaveThroughResultButton()) return 1;
  return 0;
}

// As a phone starts the game: the loading scene brings the long-lived services and the chosen ad
// network with its adapter, then hands over to the first level (a fresh install) or a home scene;
// from there the level is opened as the level map opens it.
bool AutoplayRun::Launch() {
  engine::SceneManager& scenes = engine_.scenes();
  const std::string levelScene = std::to_string(request_.level);
  auto settledIn = [&](const std::string& name) { return scenes.activeScene().name() == name && !scenes.isLoading(); };
  auto handedOver = [&] {
    return scenes.activeScene().buildIndex() > 0 && !scenes.isLoading();
  };
  scenes.LoadScene(0);
  if (!AdvanceUntil(handedOver)) return false;
  if (settledIn(levelScene)) return true;
  engine::Save().SetInt(keys::kNowLevel, request_.level);
  scenes.LoadSceneAsync(request_.level);
  return AdvanceUntil([&] { return settledIn(levelScene); });
}

template <class Condition>
bool AutoplayRun::AdvanceUntil(Condition done) {
  while (!done()) {
    if (engine::Time::unscaledTime() >= kGiveUpSeconds || !Advance()) return false;
    Show();
  }
  return true;
}

std::optional<AutoPlayer::Outcome> AutoplayRun::PlayToEnd() {
  while (engine::Time::unscaledTime() < kGiveUpSeconds && Advance()) {
    std::optional<AutoPlayer::Outcome> outcome = player_.Step();
    ShootWhenDue(outcome.has_value());
    Show();
    if (outcome) return outcome;
  }
  return std::nullopt;
}

// A screenshot asked for at a game time after the result keeps the result on screen until then.
bool AutoplayRun::WaitForScreenshotTime() {
  while (ScreenshotPending()) {
    if (!Advance()) return false;
    ShootWhenDue(true);
    Show();
  }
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
  // The player's clock is virtual, so a load must not take more game time on a busy machine.
  engine_.scenes().FinishPreparing();
  engine_.Frame(kFrameSeconds);
  return true;
}

// A run that writes a screenshot goes as fast as it can; one that is watched keeps real time.
void AutoplayRun::Show() {
  if (display_) display_->Present(request_.screenshotFile.empty());
}

bool AutoplayRun::LeaveThroughResultButton() {
  const std::string before = engine_.scenes().activeScene().name();
  if (!player_.TapResult(request_.then)) {
    engine::log::Error("no '{}' button on the result card", request_.then);
    return false;
  }
  const double until = engine::Time::unscaledTime() + kNextSceneSeconds;
  while (engine::Time::unscaledTime() < until && Advance()) {
    Show();
    if (engine_.scenes().activeScene().name() != before && !engine_.scenes().isLoading()) break;
  }
  PrintLine("scene " + engine_.scenes().activeScene().name());
  return true;
}

}  // namespace game
