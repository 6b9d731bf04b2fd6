#pragma once
// Drives an on-screen joystick from the keyboard (WASD and the arrows by default) and a game
// pad's left stick: while a direction is held, the joystick is dragged from its centre towards
// that direction by radius screen pixels (half the rectangle's width when 0, or the parent's with
// radiusFromParent), as a finger would;
// when nothing is held the finger lifts. Put it on the joystick's knob.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class KeyJoystickBinding : public Component {
 public:
  std::vector<std::string> upKeys{"w", "up"};
  std::vector<std::string> downKeys{"s", "down"};
  std::vector<std::string> leftKeys{"a", "left"};
  std::vector<std::string> rightKeys{"d", "right"};
  bool useLeftStick = true;
  // Of the stick's travel; the rest is stretched back over the whole reach.
  float deadZone = 0.12f;
  float radius = 0.0f;
  // Measure the reach on the parent's rectangle instead (a knob inside its joystick's base).
  bool radiusFromParent = false;

  void Reflect(Reflector& r) override;
  void Update() override;
  void OnDisable() override;

  // The direction held now, each axis -1 … 1 (y up).
  glm::vec2 HeldDirection() const;

 private:
  void Release();
  int pointerId_ = 0;
  bool active_ = false;
  glm::vec2 center_{0.0f};
  glm::vec2 last_{0.0f};
};

}  // namespace engine
