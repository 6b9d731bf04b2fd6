/*
 * Floors play time to whole seconds, splits them by 60 and pads each part with a zero if it has
 * one digit: 65.9 becomes 65 and then "01:05".
 */
#include "game/level/LevelClock.h"

#include <cmath>

#include <fmt/format.h>

namespace game {
namespace {

std::string TwoDigits(int value) {
  std::string digits = std::to_string(value);
  return digits.size() == 1 ? "0" + digits : digits;
}

}  // namespace

int LevelClock::WholeSeconds(float seconds) { return static_cast<int>(std::floor(seconds)); }

std::string LevelClock::Text(int totalSeconds) {
  std::string minute = TwoDigits(totalSeconds / 60);
  std::string second = TwoDigits(totalSeconds % 60);
  return fmt::format("{0}:{1}", minute, second);
}

}  // namespace game
