/*
 * Picks the fixed or the frame's step, and returns the shared clock to its starting values.
 */
#include "engine/scene/Time.h"

namespace engine {

float Time::deltaTime() { return inFixedStep_ ? kFixedDeltaTime : delta_; }

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  time_ = unscaledTime_ = fixedTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
  inFixedStep_ = false;
}

}  // namespace engine
