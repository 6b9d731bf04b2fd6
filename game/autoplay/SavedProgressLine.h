#pragma once
// The line the built-in player prints after its result: what the save now holds for the level
// and the purse, under the save's own key names, and what this run added to the purse, e.g.
//   saved: level1 = win, Level1 = 3, Fertilizer = 240 (+12), Heart = 5 (+1)
// so that a second run on the same save shows the first run's stars and currencies grown by its
// own payout. A key that is not in the save reads "absent".
#include <string>

#include "game/autoplay/AutoPlayer.h"

namespace engine {
class SaveStore;
}

namespace game {

class SavedProgressLine {
 public:
  static std::string Describe(const engine::SaveStore& store, int level, const AutoPlayer::Outcome& outcome);

 private:
  static std::string Entry(const engine::SaveStore& store, const std::string& key);
  static std::string Purse(const engine::SaveStore& store, const std::string& key, int paid);
};

}  // namespace game
