/*
 * Compares the input count and screen size with those of the previous frame and counts quiet
 * frames, to decide whether the coming frame draws.
 */
#include "game/IdleRedraw.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "sdk/sim/AdOverlay.h"

namespace game {

bool IdleRedraw::Still(engine::Engine& engine) {
  const auto& screen = engine.Get<engine::Screen>();
  const long events = engine.Get<engine::Input>().eventsApplied();
  const bool changed = events != lastEvents_ || screen.width() != lastWidth_ || screen.height() != lastHeight_;
  // Stored ahead of the paused return, so a change made in the background is not taken for a new
  // one on resume.
  lastEvents_ = events;
  lastWidth_ = screen.width();
  lastHeight_ = screen.height();
  if (engine.Get<engine::Application>().isPaused()) return true;
  const bool frozen = engine::Time::timeScale() == 0 && !engine.scenes().isLoading() &&
                      !sdk::sim::AdOverlay::Current().isCovered();
  if (!frozen || changed) {
    quietFrames_ = 0;
    return false;
  }
  // With the limit at 3, the first three quiet frames still draw and the fourth is the first to
  // rest.
  return ++quietFrames_ > kQuietFramesBeforeIdle;
}

bool IdleRedraw::BeforeFrame(engine::Engine& engine) {
  // Still has to stay on the left: it updates the counters, and the other order would skip it
  // whenever a redraw is due.
  bool draw = !Still(engine) || engine::Time::unscaledTime() - lastDrawAt_ >= kRedrawEverySeconds;
  if (draw) lastDrawAt_ = engine::Time::unscaledTime();
  engine.SetRenderEnabled(draw);
  return draw;
}

}  // namespace game
