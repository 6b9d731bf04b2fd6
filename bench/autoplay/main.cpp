// The cost of one simulated frame of the shipped levels: each level's real scene is loaded
// headless and the built-in player drives it on the 1/60 s virtual clock, as `--autoplay` does.
// Every frame in which the hero is playing (neither won nor dead) is measured: the engine's whole
// frame (scripts, physics, navigation, animation, tweens, UI layout, the null renderer, the save
// commit), not the player's own decisions. Prints per level the mean, 95th percentile and largest
// frame time and instruction count, then the busiest level.
//   build/<preset>/bench/level_frame_bench [FIRST [LAST]]     (default levels 1 to 4)
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <optional>
#include <string>

#include "FrameSamples.h"
#include "InstructionCounter.h"
#include "engine/EngineComponents.h"
#include "engine/base/ArgumentList.h"
#include "engine/data/BuildList.h"
#include "engine/res/Resources.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/RegisterGameComponents.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/SaveKeys.h"
#include "game/level/PlayerControl.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kGiveUpSeconds = 1500.0;
constexpr double kMillion = 1e6;

struct LevelFigures {
  int level = 0;
  bool ended = false;
  FrameSamples milliseconds;
  FrameSamples instructions;
};

// Kept out of line so that an instruction counter outside the process (callgrind's
// --toggle-collect, see count-instructions.sh) can count exactly these frames.
[[gnu::noinline]] void MeasuredFrame(engine::Engine& engine) { engine.Frame(kFrameSeconds); }

bool HeroIsPlaying() {
  const game::PlayerControl* hero = game::PlayerControl::playerControl.get();
  return hero && !hero->isWin && !hero->isDie;
}

// One level from an empty save in memory (no file: the commits cost nothing on disk).
LevelFigures PlayLevel(int level, InstructionCounter& counter) {
  LevelFigures figures;
  figures.level = level;
  engine::Engine engine;
  std::string error;
  if (!engine::BuildList::Configure(engine.scenes(), engine.Get<engine::Resources>().locator(), error)) {
    std::fprintf(stderr, "level_frame_bench: %s\n", error.c_str());
    return figures;
  }
  engine::Save().SetInt(game::keys::kNowLevel, level);
  engine.scenes().LoadScene(level);
  game::AutoPlayer player(engine);
  while (engine::Time::unscaledTime() < kGiveUpSeconds) {
    const bool measured = HeroIsPlaying();
    counter.Start();
    const Clock::time_point start = Clock::now();
    if (measured) MeasuredFrame(engine);
    else engine.Frame(kFrameSeconds);
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double instructions = double(counter.Stop());
    if (measured) {
      figures.milliseconds.Add(milliseconds);
      figures.instructions.Add(instructions);
    }
    if (player.Step()) {
      figures.ended = true;
      break;
    }
  }
  return figures;
}

void Print(const LevelFigures& f, bool countsInstructions) {
  std::printf("level %d: %zu frames in play%s; time per frame mean %.3f ms, p95 %.3f ms, max %.3f ms", f.level,
              f.milliseconds.count(), f.ended ? "" : " (did not end)", f.milliseconds.Mean(),
              f.milliseconds.Percentile95(), f.milliseconds.Max());
  if (countsInstructions)
    std::printf("; instructions per frame mean %.2f M, p95 %.2f M", f.instructions.Mean() / kMillion,
                f.instructions.Percentile95() / kMillion);
  std::printf("\n");
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {});
  const int first = std::atoi(args.positional(0, "1").c_str());
  const std::vector<std::string>& levels = args.positional();
  const int last = levels.size() > 1 ? std::atoi(levels[1].c_str()) : levels.empty() ? 4 : first;
  engine::RegisterEngineComponents();
  game::RegisterGameComponents();
  bench::InstructionCounter counter;
  if (!counter.available()) std::printf("instruction counter unavailable: times only\n");
  std::optional<bench::LevelFigures> busiest;
  for (int level = first; level <= last; ++level) {
    bench::LevelFigures figures = bench::PlayLevel(level, counter);
    bench::Print(figures, counter.available());
    // Instructions rank the levels steadily; times only where there is no counter.
    auto load = [&](const bench::LevelFigures& f) {
      return counter.available() ? f.instructions.Mean() : f.milliseconds.Mean();
    };
    if (!busiest || load(figures) > load(*busiest)) busiest = std::move(figures);
  }
  if (!busiest) return 0;
  std::printf("busiest: level %d, mean %.3f ms per frame", busiest->level, busiest->milliseconds.Mean());
  if (counter.available()) std::printf(", %.2f M instructions", busiest->instructions.Mean() / bench::kMillion);
  std::printf("\n");
  return 0;
}
