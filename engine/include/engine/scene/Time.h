#pragma once
// The game clock. Scaled time stops while the time scale is 0 (a paused game); unscaled time
// always runs. Inside a physics step deltaTime() is the fixed step.

namespace engine {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A frame that took longer than this (a hitch, a debugger) advances the game by this much only.
  static constexpr float kMaximumDeltaTime = 0.25f;

  static float deltaTime();
  static float unscaledDeltaTime() { return unscaledDelta_; }
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static double fixedTime() { return fixedTime_; }
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float timeScale() { return timeScale_; }
  // Negative scales are treated as 0.
  static void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
  static long frameCount() { return frameCount_; }
  static bool inFixedStep() { return inFixedStep_; }

 private:
  friend class Engine;
  static void Reset();

  static inline float delta_ = 0;
  static inline float unscaledDelta_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double fixedTime_ = 0;
  static inline float timeScale_ = 1;
  static inline long frameCount_ = 0;
  static inline bool inFixedStep_ = false;
};

}  // namespace engine
