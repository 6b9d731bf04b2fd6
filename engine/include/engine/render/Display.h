#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context (OpenGL ES 3.0 where that is
// what the platform offers), landscape, 1920 × 1080 by default (smaller when the desktop is),
// resizable, or the whole screen. Opening it gives the running engine's renderer the OpenGL
// device. It keeps the platform's Screen at the drawable size in pixels, from the start and at
// every resize. Each frame the game pumps its events into the input layer (touches, mouse, keys,
// game pads, quit; losing focus or going to the background pauses the Application and lets go
// of every pointer) and presents what was drawn, paced to Application::targetFrameRate with vsync
// or by sleeping.
#include <chrono>
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

struct DisplayOptions {
  bool fullscreen = false;
  std::string title = "PricklyRoam";
};

class Display {
 public:
  ~Display();
  // nullptr with the reason when no window or context can be made.
  static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string& error);

  // Hands the window's events to the input layer; false once the player closes the window.
  bool PumpEvents();
  // Shows the frame; with pace, waits out the rest of the frame's time.
  void Present(bool pace = true);
  // The last frame's work: from the end of the Present before it to its buffer swap (the pacing
  // sleep left out); 0 before the second frame.
  double lastWorkSeconds() const { return lastWorkSeconds_; }
  // Draws nothing and waits out the frame's time, for a frame the main loop left undrawn.
  void WaitForNextFrame();
  // Writes the last frame to a PNG (and, with PRICKLY_SCREENSHOT_TEXT set, where its text was
  // drawn to `<file>.text.json`, see ui/TextBoxes.h).
  bool SaveScreenshot(const std::string& file, std::string& error);

 private:
  Display() = default;
  void UpdateScreenSize();
  void HandleWindowEvent(int event);
  // Focus lost or sent to the background: the fingers are let go and the application pauses.
  void Interrupted();
  void Pace();
  glm::vec2 MousePosition(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::chrono::steady_clock::time_point lastPresent_{};
  double lastWorkSeconds_ = 0.0;
};

}  // namespace engine
