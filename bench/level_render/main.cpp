// The cost of a drawn frame of a shipped level: the level plays in a 1920 × 1080 window under the
// built-in player on the 1/60 s virtual clock, every frame drawn and presented as fast as it can
// (no frame limiter), so the same frames are measured on every run. Measured are the frames in
// which the hero is playing, from pumping the window's events to the buffer swap; the main
// thread's share is its own CPU time over that wall time (the rest is spent waiting on the
// driver's rendering threads). Prints one key=value line per figure.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/level_render [LEVEL [FRAMES [SCALE]]]
// SCALE fixes the 3D render scale (0.5 to 1; 1 by default).
// LP_NUM_THREADS sets Mesa's software renderer's rendering threads.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "../autoplay/FrameSamples.h"
#include "engine/EngineComponents.h"
#include "engine/base/ArgumentList.h"
#include "engine/data/BuildList.h"
#include "engine/platform/Screen.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/Resources.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/RegisterGameComponents.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"
#include "game/level/PlayerControl.h"
#include "game/shell/Localization.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kGiveUpSeconds = 1500.0;
constexpr int kDefaultFrames = 600;

double ThreadCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool HeroIsPlaying() {
  const game::PlayerControl* hero = game::PlayerControl::playerControl.get();
  return hero && !hero->isWin && !hero->isDie;
}

struct Figures {
  bench::FrameSamples milliseconds;
  double wallMs = 0, mainThreadMs = 0;
  double drawCalls = 0, triangles = 0;
  bool ended = false;
};

Figures Play(engine::Engine& engine, engine::Display& display, int level, int frames) {
  Figures f;
  engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
  engine::GameObject::Create("Localization")->AddComponent<game::Localization>();
  engine::Save().SetInt(game::keys::kNowLevel, level);
  engine.scenes().LoadScene(level);
  game::AutoPlayer player(engine);
  const engine::RenderSystem& renderer = engine.Get<engine::RenderSystem>();
  while (int(f.milliseconds.count()) < frames && engine::Time::unscaledTime() < kGiveUpSeconds) {
    const bool measured = HeroIsPlaying();
    const Clock::time_point start = Clock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    if (!display.PumpEvents()) break;
    engine.Frame(kFrameSeconds);
    display.Present(false);
    const double cpu = ThreadCpuMilliseconds() - cpuStart;
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (measured) {
      f.milliseconds.Add(wall);
      f.wallMs += wall;
      f.mainThreadMs += cpu;
      f.drawCalls += double(renderer.stats().drawCalls);
      f.triangles += double(renderer.stats().triangles);
    }
    if (player.Step()) {
      f.ended = true;
      break;
    }
  }
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {});
  const int level = std::atoi(args.positional(0, "1").c_str());
  const int frames = std::atoi(args.positional(1, std::to_string(kDefaultFrames)).c_str());
  const float scale = float(std::atof(args.positional(2, "1").c_str()));
  engine::RegisterEngineComponents();
  game::RegisterGameComponents();
  engine::Engine engine;
  std::string error;
  if (!engine::BuildList::Configure(engine.scenes(), engine.Get<engine::Resources>().locator(), error)) {
    std::fprintf(stderr, "level_render: %s\n", error.c_str());
    return 1;
  }
  auto display = engine::Display::Open({}, error);
  if (!display) {
    std::fprintf(stderr, "level_render: no window: %s\n", error.c_str());
    return 1;
  }
  engine.Get<engine::RenderSystem>().SetRenderScale(scale);
  Figures f = Play(engine, *display, level, frames);
  const double n = double(f.milliseconds.count());
  if (n == 0) {
    std::fprintf(stderr, "level_render: no frame of level %d was played\n", level);
    return 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const engine::Screen& screen = engine.Get<engine::Screen>();
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("level=%d\n", level);
  std::printf("lp_num_threads=%s\n", threads ? threads : "default");
  std::printf("screen=%dx%d\n", screen.width(), screen.height());
  std::printf("render_scale=%.2f\n", engine.Get<engine::RenderSystem>().renderScale());
  std::printf("frames_measured=%zu%s\n", f.milliseconds.count(), f.ended ? " (level ended)" : "");
  std::printf("frame_mean_ms=%.2f\n", f.milliseconds.Mean());
  std::printf("frame_p95_ms=%.2f\n", f.milliseconds.Percentile95());
  std::printf("frame_max_ms=%.2f\n", f.milliseconds.Max());
  std::printf("draw_calls=%.0f\n", f.drawCalls / n);
  std::printf("triangles=%.0f\n", f.triangles / n);
  std::printf("main_thread_share=%.2f\n", f.mainThreadMs / f.wallMs);
  std::printf("peak_rss_kb=%ld\n", usage.ru_maxrss);
  return 0;
}
