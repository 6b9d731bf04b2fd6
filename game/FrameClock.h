#pragma once
// How long each frame of the main loop counts for. On the virtual clock (headless runs and
// screenshots) every frame is exactly one frame of the target rate, so a run capped at 30 frames a
// second steps 1/30 s and reaches the same moments in half the frames; on the wall clock a frame
// lasts as long as it really took (the window's presents keep it at the cap).
#include <chrono>

namespace game {

class FrameClock {
 public:
  explicit FrameClock(bool virtualClock) : virtual_(virtualClock) {}
  // The seconds the next frame covers: the time since the previous call on the wall clock (0 the
  // first time), one target frame on the virtual clock.
  double Next();
  // The wall clock counts the next frame from now (the loop starts or goes on after a pause).
  void Restart() { last_ = std::chrono::steady_clock::now(); }

 private:
  bool virtual_;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace game
