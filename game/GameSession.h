#pragma once
// One run of the game from its command line: the engine, its services, the window and the first
// scene (or the built-in player's level), stepped one frame at a time by the platform's main loop
// (engine/platform/MainLoop.h), so the same run works in a desktop loop and in a browser's
// animation frames.
#include <chrono>
#include <memory>
#include <optional>

#include "game/FrameClock.h"
#include "game/IdleRedraw.h"
#include "game/InputTape.h"
#include "game/Options.h"

namespace engine {
class AsyncOperation;
class Display;
class Engine;
class RenderScaleGovernor;
}  // namespace engine

namespace game {

class AutoplayRun;

class GameSession {
 public:
  explicit GameSession(const Options& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Builds everything up to the first frame. Empty when the loop may start; otherwise the run is
  // already over (a failure, or a headless built-in player run, which runs to its end in here)
  // and this is its exit status.
  std::optional<int> Start();
  // One frame; false once the run is over.
  bool Frame();
  // Saves what must survive and answers the exit status.
  int Finish();

 private:
  bool NothingToRun() const;
  void StartFirstScene();
  void StartRenderScale();
  void FollowRenderScale();

  Options options_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Display> display_;
  std::unique_ptr<AutoplayRun> autoplay_;
  std::unique_ptr<engine::RenderScaleGovernor> renderScale_;  // empty: the scale stays as it is
  InputTape tape_;
  std::optional<double> quitAfter_;
  std::shared_ptr<engine::AsyncOperation> firstScene_;
  FrameClock clock_;
  IdleRedraw idle_;
  bool autoplayDone_ = false;
  bool screenshot_ = false;
  bool shotFailed_ = false;
  bool nothingToRun_ = false;
};

}  // namespace game
