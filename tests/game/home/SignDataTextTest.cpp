// The saved claim time of the sign-in calendar: the fixed form it is written in, and the phone
// date texts older saves hold.
#include "game/home/SignDataText.h"

#include <gtest/gtest.h>

namespace game {
namespace {

engine::LocalTime At(int year, int month, int day, int hour, int minute, int second) {
  return *engine::WallClock::FromParts(year, month, day, hour, minute, second);
}

TEST(SignDataText, WritesLocalTimeInOneFormWhateverTheLanguage) {
  EXPECT_EQ(SignDataText::Write(At(2027, 1, 5, 23, 59, 0)), "2027-01-05T23:59:00");
  EXPECT_EQ(SignDataText::Write(SignDataText::Earliest()), "0001-01-01T00:00:00");
  EXPECT_EQ(SignDataText::Read("2027-01-05T23:59:00"), At(2027, 1, 5, 23, 59, 0));
}

TEST(SignDataText, ReadsThePhoneDateTextsOfOlderSaves) {
  const struct {
    const char* text;
    engine::LocalTime time;
  } cases[] = {
      // Month first with a 12-hour clock.
      {"1/5/2027 11:59:00 PM", At(2027, 1, 5, 23, 59, 0)},
      {"01/05/2027 09:03:07 am", At(2027, 1, 5, 9, 3, 7)},
      {"1/5/2027 12:00:00 AM", At(2027, 1, 5, 0, 0, 0)},
      {"12/31/2026 12:30:15 PM", At(2026, 12, 31, 12, 30, 15)},
      // Month first on a 24-hour clock (no AM/PM).
      {"01/05/2027 23:59:00", At(2027, 1, 5, 23, 59, 0)},
      // Year first on a 24-hour clock, or with the half of the day written before the time.
      {"2027/1/5 23:59:00", At(2027, 1, 5, 23, 59, 0)},
      {"2027/1/5 0:00:05", At(2027, 1, 5, 0, 0, 5)},
      {"2027/1/5 下午 11:59:00", At(2027, 1, 5, 23, 59, 0)},
      {"2027/1/5 上午 12:10:00", At(2027, 1, 5, 0, 10, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(SignDataText::Read(c.text), c.time) << c.text;
}

TEST(SignDataText, TextThatNamesNoMomentReadsAsNothing) {
  for (const char* text : {"", "yesterday", "05.01.2027 23:59:00", "13/5/2027 1:00:00 PM", "2/29/2027 1:00:00 PM",
                           "1/5/2027 13:00:00 PM", "1/5/2027 0:30:00 AM", "1/5/2027 24:00:00", "1/5/2027 11:59 PM",
                           "1/5/27 11:59:00 PM", "2027/1/5", "2027/1/5 23:59:00 trailing", "1/5/2027  ",
                           "99999/1/5 23:59:00"})
    EXPECT_FALSE(SignDataText::Read(text)) << text;
}

}  // namespace
}  // namespace game
