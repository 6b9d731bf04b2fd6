/*
 * Drives the engine in fixed steps for a screenshot program. Taps and waits advance it only
 * through Frames, which holds the newest frame back unpresented so that Save can still read it.
 * Check isOpen before running frames or saving, since both use display_ directly.
 */
#include "tests/helpers/ShotWindow.h"

#include <cstdio>

#include "engine/EngineComponents.h"
#include "engine/data/BuildList.h"
#include "engine/input/Input.h"
#include "engine/res/AssetLocator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace shots {

// The result exists only to initialise registered_, which is declared before engine_, so the
// components are registered before the engine is constructed.
bool ShotWindow::Register(RegisterComponents registerGame) {
  engine::RegisterEngineComponents();
  if (registerGame) registerGame();
  return true;
}

ShotWindow::ShotWindow(const char* program, const engine::ArgumentList& args, RegisterComponents registerGame)
    : program_(program), registered_(Register(registerGame)) {
  engine::DisplayOptions options;
  options.fullscreen = args.flag("--fullscreen");
  std::string error;
  display_ = engine::Display::Open(options, error);
  if (!display_) Fail(error);
}

ShotWindow::~ShotWindow() = default;

bool ShotWindow::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    // Shows the frame left by the previous pass or call: a first Frames(3) presents two frames and
    // leaves the third pending.
    if (presentPending_) display_->Present(paced_);
    presentPending_ = false;
    if (!display_->PumpEvents()) return false;
    engine_.Frame(kFrame);
    presentPending_ = true;
  }
  return true;
}

bool ShotWindow::Until(const std::function<bool()>& done, int frames) {
  // done is asked before each frame and again after the loop, so it must bear repeated calls.
  for (int i = 0; i < frames && !done(); ++i)
    if (!Frames(1)) return false;
  return done();
}

void ShotWindow::Tap(glm::vec2 at) {
  auto& input = engine_.Get<engine::Input>();
  input.QueuePointer({engine::PointerPhase::Down, 0, at, nullptr});
  Frames(1);
  input.QueuePointer({engine::PointerPhase::Up, 0, at, nullptr});
  // With framesAfterTap_ at 0 the release stays queued until the caller next runs a frame.
  Frames(framesAfterTap_);
}

void ShotWindow::TapOn(const std::string& path) {
  if (engine::GameObject* o = engine::GameObject::Find(path))
    if (auto* rect = o->GetComponent<engine::RectTransform>()) Tap(rect->ScreenCenter());
}

bool ShotWindow::LaunchGame() {
  std::string error;
  if (!engine::BuildList::Configure(engine_.scenes(), engine::AssetLocator::Default(), error)) {
    Fail(error);
    return false;
  }
  engine_.scenes().LoadScene(0);
  return true;
}

bool ShotWindow::WaitForScene(const std::function<bool(const std::string&)>& isIt) {
  return Until([&] { return isIt(engine_.scenes().activeScene().name()) && !engine_.scenes().isLoading(); });
}

bool ShotWindow::WaitForScene(std::string_view name) {
  // Capturing the view uncopied is enough because the wait finishes before this call returns.
  return WaitForScene([name](const std::string& active) { return active == name; });
}

bool ShotWindow::Save(const std::string& file) {
  std::string error;
  if (display_->SaveScreenshot(file, error)) return true;
  Fail(error);
  return false;
}

int ShotWindow::Fail(const std::string& why) const {
  std::fprintf(stderr, "%s: %s\n", program_, why.c_str());
  return 1;
}

}  // namespace shots
