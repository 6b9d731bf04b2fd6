#pragma once
// The calendar and the time of day where the player is: local civil time in whole seconds, as the
// device's clock shows it (no time zone attached, so a gap between two readings is plain
// arithmetic on the shown times). The --now option and tests set "now" to an instant of their
// choosing; from there time moves on with the engine's unscaled time, so a headless run on the
// virtual clock reaches the same moments every time. Main thread only.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Subsystem.h"

namespace engine {

using LocalTime = std::chrono::local_seconds;

class WallClock : public Subsystem {
 public:
  // The override moved on by the unscaled time since it was set, else the system clock's local
  // time.
  LocalTime Now() const;
  // From now on Now() starts at `now` and runs with unscaled game time.
  void SetNow(LocalTime now);
  // Back to the system clock.
  void ClearOverride();
  bool hasOverride() const { return override_.has_value(); }

  // "2027-01-05T23:59:00": four-digit year, two-digit month, day, hour, minute and second, with
  // "T" or one space between date and time. Out-of-range parts (month 13, 31 April, 24:00:00)
  // and anything before or after give no value.
  static std::optional<LocalTime> ParseIso(std::string_view text);
  // The same form; years below 1000 are padded to four digits ("0001-01-01T00:00:00").
  static std::string FormatIso(LocalTime time);
  // A civil date and time as a LocalTime, or no value when the date does not exist.
  static std::optional<LocalTime> FromParts(int year, int month, int day, int hour, int minute, int second);

 private:
  struct Override {
    LocalTime start;
    double unscaledAtStart = 0;
  };
  std::optional<Override> override_;
};

}  // namespace engine
