#pragma once
// What every screenshot program does the same way: the engine's components registered, the engine
// started, its window opened (the whole virtual screen with --fullscreen), frames of 1/60 s run
// and presented, taps made as a finger makes them (a press, a frame, a release), waits for a scene
// or a condition, and the PNG written of the frame last drawn. Problems are printed as
// "<program>: <why>". A run stops early when the window is closed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/base/ArgumentList.h"
#include "engine/render/Display.h"
#include "engine/scene/Engine.h"

namespace shots {

class ShotWindow {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  using RegisterComponents = void (*)();

  // Reads --fullscreen from args. registerGame, when given, adds the game's components to the
  // engine's before the engine starts.
  ShotWindow(const char* program, const engine::ArgumentList& args, RegisterComponents registerGame = nullptr);
  ~ShotWindow();
  ShotWindow(const ShotWindow&) = delete;
  ShotWindow& operator=(const ShotWindow&) = delete;

  // False when no window could be opened (the reason is printed).
  bool isOpen() const { return display_ != nullptr; }
  engine::Engine& engine() { return engine_; }

  // Paced frames keep real time, for a window a person watches; unpaced ones (the default) run as
  // fast as they draw.
  void SetPaced(bool paced) { paced_ = paced; }
  // How many frames a tap lets run after its release (none by default).
  void SetFramesAfterTap(int frames) { framesAfterTap_ = frames; }

  // Runs n frames; false once the window has been closed.
  bool Frames(int n);
  // Runs frames until done answers true, at most `frames` of them; done's last answer.
  bool Until(const std::function<bool()>& done, int frames = 6000);
  void Tap(glm::vec2 at);
  // A tap on the centre of the UI object at path; nothing when there is none.
  void TapOn(const std::string& path);

  // The game as it starts on a phone: the build list configured, the loading scene at index 0
  // asked for. False when the build list cannot be read (the reason is printed).
  bool LaunchGame();
  // Runs frames until the active scene's name satisfies isIt and no other scene is loading.
  bool WaitForScene(const std::function<bool(const std::string&)>& isIt);
  bool WaitForScene(std::string_view name);

  // Writes the frame last drawn to a PNG; false when it cannot (the reason is printed).
  bool Save(const std::string& file);
  // Prints "<program>: <why>" and gives 1, the exit status of a failed run.
  int Fail(const std::string& why) const;

 private:
  static bool Register(RegisterComponents registerGame);

  const char* program_;
  bool registered_;
  engine::Engine engine_;
  std::unique_ptr<engine::Display> display_;
  bool paced_ = false;
  int framesAfterTap_ = 0;
  // The last frame drawn is shown when the next one starts, so that a screenshot reads the frame
  // just drawn from the buffer it was drawn into.
  bool presentPending_ = false;
};

}  // namespace shots
