#pragma once
// The game started for a screenshot in which no advertisement may show: both ad kits never fill,
// so no card covers a shot, and the configuration server is asked at a discard port that answers
// nothing, so the first network is chosen at once.
#include <string>

#include "engine/platform/Settings.h"
#include "game/ads/SimulatedAds.h"
#include "tests/helpers/ShotWindow.h"

namespace shots {

inline bool LaunchGameWithoutAds(ShotWindow& shots) {
  shots.engine().Get<engine::Settings>().Override("adConfigServer", "http://127.0.0.1:9");
  const std::string error = game::SimulatedAds::Install({"fill=never", "fill=never", true});
  if (!error.empty()) {
    shots.Fail(error);
    return false;
  }
  return shots.LaunchGame();
}

}  // namespace shots
