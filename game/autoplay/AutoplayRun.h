#pragma once
// `--autoplay N`: launches the game as a phone does (the loading scene, the ad network choice, the
// first level or a home scene), opens level N from there and plays it with the built-in player on
// the virtual clock, prints the result line and the saved line (SavedProgressLine) and, with `then`, taps that result button and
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

  // The same run a frame at a time, for a main loop that owns the frames: Begin once, then Step
  // until it answers false; status() is then what Run answers.
  void Begin();
  bool Step();
  int status() const { return status_; }

 private:
  enum class Stage { Launch, OpenLevel, Play, Screenshot, Leave, Done };

  // From the loading scene to level N settled and running.
  bool StepLaunch();
  bool StepOpenLevel();
  bool SettledIn(int buildIndex);
  bool NotReached();
  bool StepPlay();
  bool StepScreenshot();
  bool StartLeaving();
  bool StepLeave();
  bool End(int status);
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
  Stage stage_ = Stage::Launch;
  int status_ = 1;
  std::string sceneBeforeLeaving_;
  double leaveUntil_ = 0;
};

}  // namespace game
