#pragma once
// Kit settings written as text, for a settings file or the command line:
//   fill=always|never|0.25  seed=7  latency=0.5  fail=CODE[:MESSAGE]  events=kit|main
//   worker=thread|manual  duration=15  close-after=5  auto-close=yes|no  playback-fails=yes|no
//   reward-deliveries=1  close-deliveries=1  express-loads=yes|no  express-count=N
//   dislike-refused=yes|no  app=yes|no
// separated by commas ("fill=0.5,seed=3,latency=2"). Keys not given keep their value in base.
// A failure message cannot hold a comma.
#include <string>
#include <string_view>

#include "sdk/sim/KitSettings.h"

namespace sdk::sim {

class KitSettingsText {
 public:
  // Applies text to settings. Returns an empty string, or a reason naming the first bad item (and
  // then settings are left as they were).
  static std::string Apply(std::string_view text, KitSettings& settings);
};

}  // namespace sdk::sim
