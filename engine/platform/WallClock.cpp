/*
 * Gives the local wall-clock time, read from the system or from an override that keeps ticking
 * with the engine's unscaled time. FromParts checks calendar fields for both the system reading
 * and ParseIso, so neither yields an impossible date. SetNow stores its value as given. FormatIso
 * writes the 19-character shape that ParseIso reads for four-digit years.
 */
#include "engine/platform/WallClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/scene/Time.h"

namespace engine {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

LocalTime SystemLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  auto parts = WallClock::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                    // A leap second shows as :60; it counts as the next second.
                                    local.tm_sec > 59 ? 59 : local.tm_sec);
  return parts.value_or(LocalTime{});
}

// Exactly `count` digits at text[at]; false (and no value) otherwise.
bool Digits(std::string_view text, size_t at, size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

LocalTime WallClock::Now() const {
  if (!override_) return SystemLocalNow();
  // A reading below the stored start counts as zero, so the overridden clock never shows a time
  // before the one set. Fractions are dropped: 10:00:00 plus 2.9 s reads 10:00:02.
  const double elapsed = Time::unscaledTime() - override_->unscaledAtStart;
  return override_->start + seconds(static_cast<long long>(std::floor(elapsed > 0 ? elapsed : 0)));
}

void WallClock::SetNow(LocalTime now) { override_ = Override{now, Time::unscaledTime()}; }

void WallClock::ClearOverride() { override_.reset(); }

std::optional<LocalTime> WallClock::FromParts(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 gives nullopt.
  if (month < 1 || day < 1 || !date.ok()) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  return LocalTime{std::chrono::local_days{date}.time_since_epoch()} + hours(hour) + minutes(minute) + seconds(second);
}

std::optional<LocalTime> WallClock::ParseIso(std::string_view text) {
  // yyyy-MM-ddTHH:mm:ss
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
      text[13] != ':' || text[16] != ':')
    return std::nullopt;
  int year, month, day, hour, minute, second;
  if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
      !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
    return std::nullopt;
  // Digits proves only the shape; "2024-13-01T00:00:00" gets this far and is refused for its
  // month.
  return FromParts(year, month, day, hour, minute, second);
}

std::string WallClock::FormatIso(LocalTime time) {
  // floor rounds towards the past, unlike a plain cast, so the remainder stays within 0 to 24
  // hours even before 1970: one second before the epoch gives 1969-12-31 and 23:59:59.
  const auto day = std::chrono::floor<days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

}  // namespace engine
