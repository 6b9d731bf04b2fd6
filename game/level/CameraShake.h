#pragma once
// A short shake of the level camera (a boss falling). Players who feel unwell with a moving view
// switch it off in the device settings: the setting "comfort.cameraShake" (true unless set false).
#include "engine/scene/Component.h"

namespace game {

class CameraShake {
 public:
  static constexpr const char* kSetting = "comfort.cameraShake";
  static constexpr const char* kTweenId = "cameraShake";
  static constexpr float kSeconds = 0.45f;
  static constexpr float kAmplitude = 0.6f;  // world units at the start, fading to none
  static constexpr float kWobbles = 9.0f;    // back-and-forth moves over the whole shake

  static bool Enabled();
  // Shakes the main camera's orbit rig; does nothing without one or when switched off.
  static void Shake();
  // The offset at a fraction 0..1 of the shake: fades out and ends at rest.
  static glm::vec3 OffsetAt(float fraction);
};

}  // namespace game
