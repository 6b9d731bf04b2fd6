#include "engine/render/Display.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <thread>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Engine.h"
#include "engine/ui/TextBoxes.h"

namespace engine {
namespace {

bool CreateContext(SDL_Window* window, void*& context, bool& isEs) {
  struct Attempt {
    int profile, major, minor;
  };
#if defined(__EMSCRIPTEN__)
  // A browser offers WebGL 2, which is OpenGL ES 3.0; a core request would be granted as that too.
  const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
#else
  const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
#endif
  for (const Attempt& a : attempts) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    context = SDL_GL_CreateContext(window);
    if (context) {
      isEs = a.profile == SDL_GL_CONTEXT_PROFILE_ES;
      return true;
    }
  }
  return false;
}

std::string KeyName(SDL_Scancode code) {
  // The system back key of phones is the game's back button, as Escape is on desktops.
  if (code == SDL_SCANCODE_AC_BACK) return Input::kBackKey;
  // Scancodes stand for the key's place on the keyboard, so the name does not change with the
  // user's layout.
  return SDL_GetScancodeName(code);
}

// Touch ids are 64-bit and arbitrary; keep them non-negative so they never meet the mouse's id
// or the key bindings' synthetic ones.
int FingerId(SDL_FingerID id) { return int(std::uint64_t(id) & 0x3fffffff); }

Screen& TheScreen() { return Engine::current().Get<Screen>(); }

}  // namespace

// Returns null with error filled in on failure. Once the Display object exists, its destructor
// cleans up after an early return, so each member is stored in it as soon as it is made.
std::unique_ptr<Display> Display::Open(const DisplayOptions& options, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Buffer sizes are part of the window's pixel format, so they must be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  int width = Screen::kDefaultWidth, height = Screen::kDefaultHeight;
  SDL_Rect usable;
  if (!options.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Keep the landscape shape on a desktop smaller than the default window.
    float fit = std::min({1.0f, float(usable.w) / width, float(usable.h) / height});
    // One factor for both sides: a usable area of 960 × 1000 gives 0.5 and a window of 960 × 540.
    // The 1.0 in the minimum keeps large desktops from enlarging it.
    width = int(width * fit), height = int(height * fit);
  }
  SDL_DisplayMode desktop;
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    // Created at the desktop's size, the window fills the screen even where no window manager
    // carries out the fullscreen request (a virtual display).
    width = desktop.w, height = desktop.h;
  }
  // With high DPI allowed, the drawable can have more pixels than the window has units, which is
  // why UpdateScreenSize and MousePosition treat the two separately.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::unique_ptr<Display> display(new Display());
  display->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, flags);
  bool isEs = false;
  if (!display->window_ || !CreateContext(display->window_, display->context_, isEs)) {
    // Copied before the return, since the destructor makes further SDL calls that could replace
    // the message.
    error = SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  // Needs the context made above, because it builds its shaders there. Declared after display, it
  // is also destroyed first on the failure path, while that context still exists.
  auto device = std::make_unique<GlRenderDevice>(isEs);
  std::string why;
  if (!device->ok(&why)) {
    error = "shaders do not build: " + why;
    return nullptr;
  }
  log::Info("display: {} × {}, {}", width, height, reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  Engine::current().Get<RenderSystem>().SetDevice(std::move(device));
  display->UpdateScreenSize();
  // SDL sends button and axis events only for controllers that have been opened. Those plugged in
  // later are opened in PumpEvents.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
  return display;
}

Display::~Display() {
  // The device goes first, while its context still exists; the context then goes before its
  // window. The engine may already be gone at shutdown, hence the test.
  if (Engine::exists()) Engine::current().Get<RenderSystem>().SetDevice(nullptr);
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

// Takes the size in pixels, not window units, and tells Screen only about a change. A drawable of
// zero size is refused by SetSize, which keeps the last good one.
void Display::UpdateScreenSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  Screen& screen = TheScreen();
  if (w != screen.width() || h != screen.height()) screen.SetSize(w, h);
}

bool Display::PumpEvents() {
  Input& input = Engine::current().Get<Input>();
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT: HandleWindowEvent(e.window.event); break;
      // Phones: a call, the home key. The system keeps the fingers it took.
      case SDL_APP_WILLENTERBACKGROUND: Interrupted(); break;
      case SDL_APP_DIDENTERFOREGROUND: Engine::current().Get<Application>().Resume(); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.QueuePointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                            PointerInput::kMousePointer, MousePosition(e.button.x, e.button.y), nullptr});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.QueuePointer({PointerPhase::Move, PointerInput::kMousePointer, MousePosition(e.motion.x, e.motion.y), nullptr});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
        glm::vec2 at(e.tfinger.x * TheScreen().width(), (1.0f - e.tfinger.y) * TheScreen().height());
        input.QueuePointer({phase, FingerId(e.tfinger.fingerId), at, nullptr});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (!e.key.repeat) input.QueueKey(KeyName(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        break;
      case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(e.cdevice.which); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button)))
          input.QueuePadButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis)))
          input.QueuePadAxis(name, e.caxis.value / 32767.0f);
        break;
      default: break;
    }
  }
  return open;
}

void Display::HandleWindowEvent(int event) {
  switch (event) {
    // A move to a display of another density changes the drawable size too.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateScreenSize(); break;
    // Another window took the keyboard, the window was hidden (a browser tab) or minimized.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: Interrupted(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: Engine::current().Get<Application>().Resume(); break;
    // A mouse dragged out of the window never reports its button's release to us.
    case SDL_WINDOWEVENT_LEAVE:
      if (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) Engine::current().Get<Input>().QueueCancelPointers();
      break;
    default: break;
  }
}

void Display::Interrupted() {
  Engine::current().Get<Input>().QueueCancelPointers();
  Engine::current().Get<Application>().Pause();
}

// For a 960 × 540 window with a 1920 × 1080 drawable the scale is 2, so (100, 40) becomes (200,
// 1000). The size is asked for at each call, and the lower bound of 1 avoids dividing by zero.
glm::vec2 Display::MousePosition(int x, int y) const {
  // Window coordinates (top-left origin, in window units) to drawable pixels from the bottom-left.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Screen& screen = TheScreen();
  float sx = float(screen.width()) / std::max(ww, 1), sy = float(screen.height()) / std::max(wh, 1);
  return {x * sx, screen.height() - y * sy};
}

void Display::Present(bool pace) {
  SDL_GL_SwapWindow(window_);
#if defined(__EMSCRIPTEN__)
  pace = false;  // the browser shows the frame when the animation frame ends, at its own pace
#endif
  if (pace) Pace();
  else lastPresent_ = std::chrono::steady_clock::now();
}

void Display::WaitForNextFrame() {
#if !defined(__EMSCRIPTEN__)
  Pace();
#endif
}

void Display::Pace() {
  auto now = std::chrono::steady_clock::now();
  if (lastPresent_.time_since_epoch().count() != 0)
    lastWorkSeconds_ = std::chrono::duration<double>(now - lastPresent_).count();
  double frameSeconds = Engine::current().Get<Application>().targetFrameSeconds();
  if (lastPresent_.time_since_epoch().count() != 0) {
    // Vsync may be off or ignored (a virtual display): sleep out what the frame has left.
    auto due = lastPresent_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(frameSeconds));
    if (now < due) {
      std::this_thread::sleep_until(due);
      now = due;
    }
  }
  lastPresent_ = now;
}

bool Display::SaveScreenshot(const std::string& file, std::string& error) {
  if (!engine::SaveScreenshot(Engine::current().Get<RenderSystem>().device(), file, error)) return false;
  return Environment::Get(kTextBoxesVariable).empty() || WriteTextBoxes(file, error);
}

}  // namespace engine
