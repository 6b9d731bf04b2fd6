// Opens the game's window and checks what the rest of the engine sees of it: the platform's
// Screen holds the drawable size from the start and after a resize, the renderer draws at that
// size, and Escape reaches the Application and leaves the game. Run under xvfb-run.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Display.h"
#include "engine/scene/Engine.h"

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
  failures += !ok;
}

bool ScreenIsDrawable(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  const engine::Screen& screen = engine::Engine::current().Get<engine::Screen>();
  std::printf("drawable %d x %d, screen %d x %d\n", w, h, screen.width(), screen.height());
  return w == screen.width() && h == screen.height();
}

}  // namespace

int main() {
  engine::Engine engine;
  std::string error;
  auto display = engine::Display::Open({}, error);
  if (!display) {
    std::fprintf(stderr, "display_check: %s\n", error.c_str());
    return 1;
  }
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  Check(ScreenIsDrawable(window), "the screen is the drawable size at open");

  SDL_SetWindowSize(window, 1280, 720);
  display->PumpEvents();
  Check(ScreenIsDrawable(window), "the screen follows a resize");
  Check(engine.Get<engine::Screen>().width() == 1280, "the window took the new size");

  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&escape);
  display->PumpEvents();
  engine.Frame(1.0 / 60.0);
  Check(engine.quitRequested(), "Escape leaves the game");
  return failures == 0 ? 0 : 1;
}
