/*
 * Yields the step the main loop feeds to the engine, from either clock.
 */
#include "game/FrameClock.h"

#include "engine/platform/Application.h"
#include "engine/scene/Engine.h"

namespace game {

double FrameClock::Next() {
  if (virtual_) return engine::Engine::current().Get<engine::Application>().targetFrameSeconds();
  auto now = std::chrono::steady_clock::now();
  // A zero last_ means neither Next nor Restart has run, so the step is 0 instead of the time
  // since the clock's epoch.
  double seconds = last_.time_since_epoch().count() == 0 ? 0.0 : std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return seconds;
}

}  // namespace game
