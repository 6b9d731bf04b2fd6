#include "engine/platform/MainLoop.h"

#include <emscripten.h>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/platform/web/BrowserStorage.h"

namespace engine::MainLoop {
namespace {

struct Loop {
  std::function<bool()> frame;
  std::function<int()> finish;
};

Loop* running = nullptr;

EM_JS(void, prickly_report_exit, (int status), {
  console.info("web: the game ended with status " + status);
  if (Module.onGameEnded) Module.onGameEnded(status);
});

// The page learns of each drawn frame (its count is Module.pricklyFrames).
EM_JS(void, prickly_report_frame, (), {
  Module.pricklyFrames = (Module.pricklyFrames || 0) + 1;
  if (Module.pricklyFrames === 1 && Module.onGameFrame) Module.onGameFrame();
});

void DrawNextFrame(bool draw) {
  if (Engine::exists()) Engine::current().Get<RenderSystem>().SetDrawing(draw);
}

// One animation frame: the page may ask for several game frames in one (?fast=N) so that the
// built-in player gets through a level sooner than in real time; only the last one is drawn.
void Tick() {
  for (int i = 0, n = web::FramesPerAnimationFrame(); i < n; ++i) {
    DrawNextFrame(i == n - 1);
    if (running->frame()) continue;
    emscripten_cancel_main_loop();
    int status = running->finish();
    web::PersistIfChanged();
    delete running;
    running = nullptr;
    prickly_report_exit(status);
    return;
  }
  web::DropEffectsWhileSoundIsHeldBack();
  prickly_report_frame();
  web::PersistIfChanged();
}

}  // namespace

int Run(std::function<bool()> frame, std::function<int()> finish) {
  running = new Loop{std::move(frame), std::move(finish)};
  web::WatchPageVisibility();
  // Frames follow the browser's display refresh (requestAnimationFrame), which also stops them
  // while the tab is hidden.
  emscripten_set_main_loop(Tick, 0, false);
  return 0;
}

}  // namespace engine::MainLoop
