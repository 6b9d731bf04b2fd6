#pragma once
// The joystick knob follows the finger but stays within maxRadius of the joystick's centre, in
// the finger's direction. A finger exactly on the centre leaves the knob there.
#include <glm/glm.hpp>

namespace game {

class JoystickMath {
 public:
  static glm::vec2 KnobPosition(const glm::vec2& center, const glm::vec2& pointer, float maxRadius);
};

}  // namespace game
