/*
 * Tests the conversion between text and LocalTime, and the clock that a test can set by hand.
 * Expected moments are built with At, which goes through FromParts. The override test drives an
 * engine with RunFor, since a set clock moves on with the engine's time until the override is
 * cleared.
 */
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// A refused date is reported with EXPECT, because ASSERT needs a function that returns void; the
// default LocalTime lets the test carry on.
LocalTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  auto time = WallClock::FromParts(year, month, day, hour, minute, second);
  EXPECT_TRUE(time) << year << "-" << month << "-" << day;
  return time.value_or(LocalTime{});
}

TEST(WallClock, ReadsAndWritesTheOneLocalForm) {
  const struct {
    const char* text;
    LocalTime time;
  } cases[] = {
      {"2027-01-05T23:59:00", At(2027, 1, 5, 23, 59, 0)},
      {"2028-02-29T00:00:01", At(2028, 2, 29, 0, 0, 1)},
      {"0001-01-01T00:00:00", At(1, 1, 1)},
      {"9999-12-31T23:59:59", At(9999, 12, 31, 23, 59, 59)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WallClock::ParseIso(c.text), c.time) << c.text;
    EXPECT_EQ(WallClock::FormatIso(c.time), c.text);
  }
  // Kept out of the table because it works one way: FormatIso writes the T, so this text would not
  // come back.
  EXPECT_EQ(WallClock::ParseIso("2027-01-05 23:59:00"), At(2027, 1, 5, 23, 59, 0)) << "a space for the T";
}

TEST(WallClock, RefusesTextThatIsNoMomentOfTheCalendar) {
  // Among the near misses, 2027 is no leap year, April has 30 days, and the last text begins with
  // a full-width digit.
  for (const char* text : {"", "2027-01-05", "2027-13-01T00:00:00", "2027-02-29T10:00:00", "2027-04-31T10:00:00",
                           "2027-01-05T24:00:00", "2027-01-05T23:60:00", "2027-01-05T23:59:60", "2027-1-5T23:59:00",
                           "2027-01-05T23:59:00Z", " 2027-01-05T23:59:00", "2027-01-05X23:59:00", "２027-01-05T23:59:00"})
    EXPECT_FALSE(WallClock::ParseIso(text)) << text;
}

TEST(WallClock, AnOverrideMovesOnWithUnscaledGameTime) {
  Engine engine;
  WallClock& clock = engine.Get<WallClock>();
  const LocalTime start = At(2027, 1, 5, 23, 59, 0);
  clock.SetNow(start);
  EXPECT_TRUE(clock.hasOverride());
  EXPECT_EQ(clock.Now(), start);
  // Lands on 23:59:59.5, which reads as 23:59:59. One more second makes 60.5 since the start, so
  // the clock shows midnight.
  engine.RunFor(59.5);
  EXPECT_EQ(clock.Now(), start + seconds(59)) << "whole seconds, rounded down";
  engine.RunFor(1);
  EXPECT_EQ(clock.Now(), At(2027, 1, 6, 0, 0, 0)) << "past midnight into the next day";
  clock.ClearOverride();
  EXPECT_FALSE(clock.hasOverride());
  // The system clock: a real date, nowhere near the override.
  EXPECT_GT(clock.Now(), At(2020, 1, 1));
}

}  // namespace
}  // namespace engine
