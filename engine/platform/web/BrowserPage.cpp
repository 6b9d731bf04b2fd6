#include "engine/platform/web/BrowserPage.h"

#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/scene/Engine.h"

namespace engine::web {
namespace {

constexpr int kMostFramesPerAnimationFrame = 16;

EM_JS(int, prickly_fast_parameter, (), {
  var value = parseInt(new URLSearchParams(location.search).get("fast"), 10);
  return isFinite(value) ? value : 1;
});

// SDL keeps its Web Audio context on the page's SDL2 object once sound has started.
EM_JS(void, prickly_set_sound_running, (bool running), {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (!context) return;
  if (running) context.resume();
  else context.suspend();
});

EM_JS(bool, prickly_sound_held_back, (), {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  return !!context && context.state !== "running";
});

void Hide() {
  if (!Engine::exists()) return;
  Engine::current().Get<Application>().Pause();
  PersistIfChanged();
  prickly_set_sound_running(false);
  emscripten_pause_main_loop();
}

void Show() {
  if (!Engine::exists()) return;
  Engine::current().Get<Application>().Resume();
  prickly_set_sound_running(true);
  emscripten_resume_main_loop();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (event->hidden) Hide();
  else Show();
  return EM_FALSE;
}

// Closing or reloading the tab: the last chance to hand the save to the browser.
const char* OnBeforeUnload(int, const void*, void*) {
  Hide();
  return nullptr;  // no "leave this page?" question
}

}  // namespace

int FramesPerAnimationFrame() {
  static const int frames = std::clamp(prickly_fast_parameter(), 1, kMostFramesPerAnimationFrame);
  return frames;
}

void DropEffectsWhileSoundIsHeldBack() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return;  // no sound device
  if (prickly_sound_held_back()) Mix_HaltChannel(-1);
}

void WatchPageVisibility() {
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
  emscripten_set_beforeunload_callback(nullptr, OnBeforeUnload);
}

}  // namespace engine::web
