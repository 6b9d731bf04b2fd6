#pragma once
// The level clock's rules: play time counts in whole seconds rounded down, shown as minutes and
// seconds of at least two digits each ("02:05"); minutes are not capped ("100:00").
#include <string>

namespace game {

class LevelClock {
 public:
  static int WholeSeconds(float seconds);
  static std::string Text(int totalSeconds);
};

}  // namespace game
