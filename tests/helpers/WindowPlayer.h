#pragma once
// The screenshot programs' player: the engine in a real window on the 1/60 s clock, every frame
// presented, taps on UI objects made as a finger makes them (a press, a frame, a release), and
// waits for a condition. It stops early when the window is closed.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace shots {

class WindowPlayer {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // framesAfterTap: how many frames a tap lets run after its release.
  WindowPlayer(engine::Engine& engine, engine::Display& display, int framesAfterTap)
      : engine_(engine), display_(display), framesAfterTap_(framesAfterTap) {}

  // Opens the window; prints "<program>: <why>" and returns nullptr when there is none.
  static std::unique_ptr<engine::Display> OpenWindow(const char* program, const engine::DisplayOptions& options = {}) {
    std::string error;
    auto display = engine::Display::Open(options, error);
    if (!display) std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return display;
  }

  bool Frames(int n) {
    for (int i = 0; i < n; ++i) {
      if (!display_.PumpEvents()) return false;
      engine_.Frame(kFrame);
      display_.Present(false);
    }
    return true;
  }
  void Tap(glm::vec2 at) {
    auto& input = engine_.Get<engine::Input>();
    input.QueuePointer({engine::PointerPhase::Down, 0, at, nullptr});
    Frames(1);
    input.QueuePointer({engine::PointerPhase::Up, 0, at, nullptr});
    Frames(framesAfterTap_);
  }
  // A tap on the centre of the UI object at path; nothing when there is none.
  void TapOn(const std::string& path) {
    if (engine::GameObject* o = engine::GameObject::Find(path))
      if (auto* rect = o->GetComponent<engine::RectTransform>()) Tap(rect->ScreenCenter());
  }
  bool Until(const std::function<bool()>& done, int frames = 6000) {
    for (int i = 0; i < frames && !done(); ++i)
      if (!Frames(1)) return false;
    return done();
  }

 private:
  engine::Engine& engine_;
  engine::Display& display_;
  int framesAfterTap_;
};

}  // namespace shots
