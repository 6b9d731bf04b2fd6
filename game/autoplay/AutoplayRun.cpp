#include "game/autoplay/AutoplayRun.h"

#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A level that has not ended by then is not being played.
constexpr double kGiveUpSeconds = 1500.0;
constexpr double kNextSceneSeconds = 10.0;

}  // namespace

int RunAutoplay(engine::Engine& engine, int level, const std::string& then) {
  engine::Save().SetInt(keys::kNowLevel, level);
  engine.scenes().LoadScene(level);
  AutoPlayer player(engine);
  std::optional<AutoPlayer::Outcome> outcome;
  while (!outcome && !engine.quitRequested() && engine::Time::unscaledTime() < kGiveUpSeconds) {
    engine.Frame(kFrameSeconds);
    outcome = player.Step();
  }
  if (!outcome) {
    engine::log::Error("level {} could not be played to an end", level);
    return 1;
  }
  std::printf("%s\n", AutoPlayer::Describe(level, *outcome).c_str());
  std::fflush(stdout);
  if (then.empty()) return 0;
  const std::string before = engine.scenes().activeScene().name();
  if (!player.TapResult(then)) {
    engine::log::Error("no '{}' button on the result card", then);
    return 1;
  }
  const double until = engine::Time::unscaledTime() + kNextSceneSeconds;
  while (engine::Time::unscaledTime() < until && !engine.quitRequested()) {
    engine.Frame(kFrameSeconds);
    if (engine.scenes().activeScene().name() != before && !engine.scenes().isLoading()) break;
  }
  std::printf("scene %s\n", engine.scenes().activeScene().name().c_str());
  return 0;
}

}  // namespace game
