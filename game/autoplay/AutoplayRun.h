#pragma once
// `--autoplay N`: launches the game as a phone does (the loading scene, the ad network choice, the
// first level or a home scene), opens level N from there and plays it with the built-in player on
// the virtual clock, prints the
// result line and the saved line (SavedProgressLine) and, with `then`, taps that result button and
// lets the next scene come up. In a window it can also write a screenshot: at a game time, or,
// without one, of the result card once it has finished appearing.
#include <optional>
#include <string>

#include "game/autoplay/AutoPlayer.h"

namespace engine {
class Display;
class Engine;
}  // namespace engine

namespace game {

struct AutoplayRequest {
  int level = 1;
  std::string then;  // "", "next" or "home"
  AutoPlayer::Aim aim = AutoPlayer::Aim::Win;
  std::string screenshotFile;         // empty: no screenshot
  std::optional<double> screenshotAt;  // game seconds; empty: the settled result card
};

class AutoplayRun {
 public:
  // display is null for a headless run (no screenshot then).
  AutoplayRun(engine::Engine& engine, const AutoplayRequest& request, engine::Display* display);

  // 0 when the level was played to an end (won or lost), 1 when it could not be played or the
  // screenshot could not be written.
  int Run();

 private:
  // From the loading scene to level N settled and running; false when it cannot be reached.
  bool Launch();
  template <class Condition>
  bool AdvanceUntil(Condition done);
  std::optional<AutoPlayer::Outcome> PlayToEnd();
  bool WaitForScreenshotTime();
  bool LeaveThroughResultButton();
  // One frame of the virtual clock (drawn when there is a window). False once the window is
  // closed or the game quits.
  bool Advance();
  // Puts the drawn frame on the window; a screenshot reads the frame before this.
  void Show();
  void ShootWhenDue(bool resultSettled);
  bool ScreenshotPending() const;

  engine::Engine& engine_;
  AutoplayRequest request_;
  engine::Display* display_;
  AutoPlayer player_;
  bool shotTaken_ = false;
  bool shotFailed_ = false;
};

}  // namespace game
