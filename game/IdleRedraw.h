#pragma once
// Rests the renderer while nothing on screen can change: the game is in the background, or it
// stands paused (time scale 0) behind a still panel with no finger, key or pad at work, no video
// advertisement showing and no scene loading. After a few quiet frames the main loop stops
// drawing and presenting; any input, a resume, a new scene or a resize draws again at once, and
// a frame is still drawn every second so nothing that moves on real time is left stale for long.
namespace engine {
class Engine;
}

namespace game {

class IdleRedraw {
 public:
  static constexpr int kQuietFramesBeforeIdle = 3;
  static constexpr double kRedrawEverySeconds = 1.0;

  // Decides whether the coming frame draws and tells the engine; returns the decision.
  bool BeforeFrame(engine::Engine& engine);

 private:
  bool Still(engine::Engine& engine);

  long lastEvents_ = -1;
  int lastWidth_ = 0, lastHeight_ = 0;
  int quietFrames_ = 0;
  double lastDrawAt_ = -1e9;
};

}  // namespace game
