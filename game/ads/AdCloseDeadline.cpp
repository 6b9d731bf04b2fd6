/*
 * Turns a setting into a waiting time and schedules a given close function on the owner component
 * after it, logging a warning only when that close reports that it acted.
 */
#include "game/ads/AdCloseDeadline.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace game {

double AdCloseDeadline::Seconds() {
  const double seconds = engine::Engine::current().Get<engine::Settings>().GetNumber(kSetting, kDefaultSeconds);
  return seconds > 0 ? seconds : kDefaultSeconds;
}

void AdCloseDeadline::Arm(engine::Component& owner, std::function<bool()> closeOnce) {
  // Read once, so the wait and the logged figure agree even if the setting changes meanwhile.
  const double seconds = Seconds();
  owner.CallAfterRealtime(static_cast<float>(seconds), [closeOnce = std::move(closeOnce), seconds] {
    if (closeOnce()) engine::log::Warn("ads: no close reported {} s after showing; treated as closed", seconds);
  });
}

}  // namespace game
