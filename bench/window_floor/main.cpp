// The memory a drawn window costs before the game puts anything in it: the engine's window and
// GL context at 1920 × 1080 (under xvfb-run), its shader programs and a camera that clears the
// screen, with one lit cube when asked. Whatever level_render's peak is above this is the game's
// doing; this much is the window, the driver and the software renderer's compiler.
// Prints one key=value line per figure.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/window_floor [empty|cube [FRAMES]]
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kDefaultFrames = 60;

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void AddScene(bool cube) {
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->transform().localPosition = {0, 1, -4};
  camera->AddComponent<engine::Camera>();
  if (!cube) return;
  engine::GameObject* box = engine::GameObject::Create("Cube");
  box->transform().localPosition = {0, 1, 0};
  box->transform().SetLocalEulerAngles({20, 30, 0});
  box->AddComponent<engine::MeshRenderer>()->model = "Primitives/Cube";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "empty";
  const int frames = argc > 2 ? std::atoi(argv[2]) : kDefaultFrames;
  if (mode != "empty" && mode != "cube") {
    std::fprintf(stderr, "window_floor: the mode is empty or cube, not %s\n", mode.c_str());
    return 1;
  }
  engine::RegisterEngineComponents();
  engine::Engine engine;
  const long beforeWindow = PeakResidentKb();
  std::string error;
  auto display = engine::Display::Open({}, error);
  if (!display) {
    std::fprintf(stderr, "window_floor: no window: %s\n", error.c_str());
    return 1;
  }
  const long withWindow = PeakResidentKb();
  AddScene(mode == "cube");
  for (int i = 0; i < frames && display->PumpEvents(); ++i) {
    engine.Frame(kFrameSeconds);
    display->Present(false);
  }
  const engine::Screen& screen = engine.Get<engine::Screen>();
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("mode=%s\n", mode.c_str());
  std::printf("lp_num_threads=%s\n", threads ? threads : "default");
  std::printf("screen=%dx%d\n", screen.width(), screen.height());
  std::printf("frames=%d\n", frames);
  std::printf("triangles=%d\n", int(engine.Get<engine::RenderSystem>().stats().triangles));
  std::printf("peak_rss_before_window_kb=%ld\n", beforeWindow);
  std::printf("peak_rss_with_window_kb=%ld\n", withWindow);
  std::printf("peak_rss_kb=%ld\n", PeakResidentKb());
  return 0;
}
