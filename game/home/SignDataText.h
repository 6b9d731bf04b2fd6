#pragma once
// The saved text of the latest sign-in claim. It is written in one fixed form that no language
// setting changes (2027-01-05T23:59:00, local time), so a player who switches the phone's
// language keeps the streak. Older saves hold the phone's own date text of the time; the two
// common forms are still read: "1/5/2027 11:59:00 PM" (month first, 12-hour clock) and
// "2027/1/5 23:59:00" (year first, 24-hour clock; 上午/下午 before the time also reads).
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/WallClock.h"

namespace game {

class SignDataText {
 public:
  // The moment a save holds when nothing was ever claimed: the first second of year 1.
  static engine::LocalTime Earliest();
  static std::string Write(engine::LocalTime time);
  // The moment the text names, or no value when it is none of the known forms or names a date
  // that does not exist.
  static std::optional<engine::LocalTime> Read(std::string_view text);
};

}  // namespace game
