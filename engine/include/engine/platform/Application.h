#pragma once
// The application as the platform sees it: quitting, the back button (Escape on desktops, the
// system back on phones), going to the background and back, the frame rate the loop aims for,
// and the folder where the player's data lives.
#include <filesystem>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class Component;
class Engine;

class Application : public Subsystem {
 public:
  static constexpr int kDefaultFrameRate = 60;

  Application();

  // Saves what must survive (every subsystem's OnApplicationPause) and asks the main loop to
  // end after the current frame.
  void Quit();

  // The back button was pressed: runs the handler, or without one leaves the game (Quit).
  void BackButtonPressed();
  // Replaces the handler. With an owner the handler goes away when the owner is destroyed, so
  // it never runs on a component that is gone; the default behaviour returns then.
  void SetBackButtonHandler(std::function<void()> handler, Component* owner = nullptr);
  void ClearBackButtonHandler();

  // The platform reports the game going to the background and coming back. Pausing lets every
  // subsystem save (Engine::NotifyPause) once per pause; a repeated report changes nothing.
  void Pause();
  void Resume();
  bool isPaused() const { return paused_; }
  // How many times the game has gone to the background: a component that looks once a frame
  // still sees a pause that a resume followed before its frame came.
  int pauseCount() const { return pauseCount_; }

  // The frame rate the main loop aims for. Values below 1 restore the default.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond);
  double targetFrameSeconds() const { return 1.0 / targetFrameRate_; }

  // Where the player's files (the save store) live: on desktops $XDG_DATA_HOME/prickly-roam,
  // or ~/.local/share/prickly-roam; on phones the app's private files folder; in a browser the
  // folder the page keeps in its persistent storage. Not created here.
  static std::filesystem::path UserDataFolder();

 private:
  bool hasBackButtonHandler() const;

  Engine& engine_;
  std::function<void()> backHandler_;
  AnyRef backHandlerOwner_;
  bool backHandlerOwned_ = false;
  bool paused_ = false;
  int pauseCount_ = 0;
  int targetFrameRate_ = kDefaultFrameRate;
};

}  // namespace engine
