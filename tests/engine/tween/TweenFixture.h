#pragma once
// A headless engine with one live object to tween, stepped on the virtual clock.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace engine::tween::testing {

// Frames of this length add up exactly, so samples land on exact times.
inline constexpr double kFrame = 0.125;

// A component that runs a hook in its Update and holds a value for value tweens to drive.
class Probe : public Component {
 public:
  float value = 0;
  glm::vec4 colour{0};
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class TweenTest : public ::testing::Test {
 protected:
  // Steps frames of kFrame until seconds of unscaled time have passed.
  void Run(double seconds) { engine.RunFor(seconds, kFrame); }
  float x() const { return box->transform().position().x; }
  int tweenCount() { return TweenSystem::Instance().count(); }

  Engine engine;
  GameObject* box = GameObject::Create("Box");
  Transform& t = box->transform();
};

}  // namespace engine::tween::testing
