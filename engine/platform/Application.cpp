/*
 * Passes the platform's pause, back button and quit events on to the engine, and chooses the
 * folder for the user's files. A back press runs the installed handler while hasBackButtonHandler
 * accepts it, and quits otherwise. paused_ makes repeated calls harmless: Pause notifies the
 * engine once, then does nothing until Resume clears the flag.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/platform/Environment.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

#if defined(__ANDROID__)
#include <SDL.h>
#endif
#if defined(__EMSCRIPTEN__)
#include "engine/platform/web/BrowserStorage.h"
#endif

namespace engine {
namespace {

constexpr const char* kDataFolderName = "prickly-roam";

#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
std::filesystem::path HomeFolder() {
  std::string home = Environment::Get("HOME");
  if (!home.empty()) return home;
  // Services and some containers run without HOME; the password database still knows it.
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  // getpwuid_r also returns 0 when the user has no entry, leaving found null. pw_dir points into
  // buffer, so the path has to be built from it before this function returns.
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return {};
}
#endif

}  // namespace

Application::Application() : engine_(Engine::current()) {}

void Application::Quit() {
  engine_.NotifyPause();
  engine_.Quit();
}

void Application::BackButtonPressed() {
  if (!hasBackButtonHandler()) {
    Quit();
    return;
  }
  // The handler may replace itself; run a copy.
  std::function<void()> handler = backHandler_;
  handler();
}

void Application::SetBackButtonHandler(std::function<void()> handler, Component* owner) {
  backHandler_ = std::move(handler);
  backHandlerOwner_.Reset(owner);
  // An empty owner reference alone cannot tell a handler set without an owner, which stays valid,
  // from one whose owner is gone, which no longer counts.
  backHandlerOwned_ = owner != nullptr;
}

void Application::ClearBackButtonHandler() { SetBackButtonHandler({}); }

bool Application::hasBackButtonHandler() const {
  if (!backHandler_) return false;
  return !backHandlerOwned_ || backHandlerOwner_.getObject() != nullptr;
}

void Application::Pause() {
  if (paused_) return;
  paused_ = true;
  ++pauseCount_;
  log::Info("application: paused");
  engine_.NotifyPause();
}

void Application::Resume() {
  if (!paused_) return;
  paused_ = false;
  log::Info("application: resumed");
}

// Values below 1 select the default rate: 0 resets it, 30 is kept.
void Application::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate_ = framesPerSecond >= 1 ? framesPerSecond : kDefaultFrameRate;
}

std::filesystem::path Application::UserDataFolder() {
#if defined(__ANDROID__)
  const char* files = SDL_AndroidGetInternalStoragePath();
  return files ? std::filesystem::path(files) : std::filesystem::path();
#elif defined(__EMSCRIPTEN__)
  return web::PersistentFolder();
#else
  // The XDG rules ignore a relative XDG_DATA_HOME.
  std::filesystem::path dataHome = Environment::Get("XDG_DATA_HOME");
  // With XDG_DATA_HOME unset and HOME set to /root, this yields /root/.local/share, and
  // kDataFolderName is added below it.
  if (dataHome.empty() || dataHome.is_relative()) {
    std::filesystem::path home = HomeFolder();
    if (home.empty()) {
      log::Warn("application: no home folder; keeping data in the current folder");
      return kDataFolderName;
    }
    dataHome = home / ".local" / "share";
  }
  return dataHome / kDataFolderName;
#endif
}

}  // namespace engine
