/*
 * Converts a claim moment to its saved text and back. Reading tries the ISO form first, then the
 * two older forms, where ReadCultureText runs the date, at least one space and the time over a
 * single cursor `at` that every step shares. A failed step ends the whole read, so a cursor left
 * halfway does no harm; only the optional half-day marker after the time needs the cursor put
 * back.
 */
#include "game/home/SignDataText.h"

#include <array>
#include <cctype>

namespace game {
namespace {

// Reads a run of 1 to `maxDigits` digits at text[at]; advances `at` past it.
bool Number(std::string_view text, size_t& at, size_t maxDigits, int& value, size_t* digits = nullptr) {
  // The cast to unsigned char below matters: the bytes of Chinese text can be negative as plain
  // char, which isdigit does not allow.
  size_t start = at;
  value = 0;
  while (at < text.size() && at - start < maxDigits && std::isdigit(static_cast<unsigned char>(text[at])))
    value = value * 10 + (text[at++] - '0');
  if (digits) *digits = at - start;
  // The character after the run is checked so that a longer number is refused instead of split:
  // with a limit of 2, "123" reads 12 and then fails on the 3.
  return at > start && (at == text.size() || !std::isdigit(static_cast<unsigned char>(text[at])));
}

bool Expect(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// `at` must not be beyond the end of the text, or substr throws. Exactly at the end it gives an
// empty view, which matches no word.
bool Consume(std::string_view text, size_t& at, std::string_view word) {
  if (text.substr(at, word.size()) != word) return false;
  at += word.size();
  return true;
}

void SkipSpaces(std::string_view text, size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
}

enum class HalfDay { None, Morning, Afternoon };

bool ConsumeHalfDay(std::string_view text, size_t& at, HalfDay& half) {
  std::string lower;
  // Holds up to two bytes in upper case, so "pm", "Pm" and "PM" all match. The Chinese markers are
  // compared against the text itself.
  for (size_t i = at; i < text.size() && i < at + 2; ++i) lower += char(std::toupper(static_cast<unsigned char>(text[i])));
  if (lower == "AM" || Consume(text, at, "上午")) {
    if (lower == "AM") at += 2;
    half = HalfDay::Morning;
    return true;
  }
  if (lower == "PM" || Consume(text, at, "下午")) {
    if (lower == "PM") at += 2;
    half = HalfDay::Afternoon;
    return true;
  }
  return false;
}

// A 12-hour reading: 12 AM is midnight, 12 PM noon; hours outside 1 to 12 are not a time.
bool ToDayHour(int& hour, HalfDay half) {
  if (half == HalfDay::None) return true;
  if (hour < 1 || hour > 12) return false;
  // The remainder turns 12 into 0 before the afternoon's 12 is added: 12 AM gives 0, 12 PM gives
  // 12, 11 PM gives 23.
  hour = hour % 12 + (half == HalfDay::Afternoon ? 12 : 0);
  return true;
}

// "M/d/yyyy" or "yyyy/M/d".
bool ReadDate(std::string_view text, size_t& at, int& year, int& month, int& day) {
  std::array<int, 3> part{};
  std::array<size_t, 3> width{};
  for (size_t i = 0; i < 3; ++i) {
    if (i > 0 && !Expect(text, at, '/')) return false;
    if (!Number(text, at, 4, part[i], &width[i])) return false;
  }
  // The place of the four-digit part decides the order: "2027/1/5" has widths 4, 1, 1 and
  // "1/5/2027" has 1, 1, 4. A two-digit year such as "1/5/27" fits neither and is refused.
  if (width[0] == 4 && width[1] <= 2 && width[2] <= 2) {
    year = part[0], month = part[1], day = part[2];
    return true;
  }
  if (width[2] == 4 && width[0] <= 2 && width[1] <= 2) {
    month = part[0], day = part[1], year = part[2];
    return true;
  }
  return false;
}

// "H:mm:ss", optionally with AM/PM after it or 上午/下午 before it.
bool ReadTime(std::string_view text, size_t& at, int& hour, int& minute, int& second) {
  HalfDay half = HalfDay::None;
  if (ConsumeHalfDay(text, at, half)) SkipSpaces(text, at);
  size_t width = 0;
  // The hour may have one digit, but minutes and seconds need exactly two, so "9:05:00" reads and
  // "9:5:00" does not.
  if (!Number(text, at, 2, hour) || !Expect(text, at, ':') || !Number(text, at, 2, minute, &width) || width != 2 ||
      !Expect(text, at, ':') || !Number(text, at, 2, second, &width) || width != 2)
    return false;
  // A marker after the time is looked for only when none came before it. Without one the cursor
  // returns to the end of the seconds, so trailing spaces make the full-length check in
  // ReadCultureText fail.
  if (half == HalfDay::None) {
    size_t before = at;
    SkipSpaces(text, at);
    if (!ConsumeHalfDay(text, at, half)) at = before;
  }
  return ToDayHour(hour, half);
}

std::optional<engine::LocalTime> ReadCultureText(std::string_view text) {
  size_t at = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDate(text, at, year, month, day)) return std::nullopt;
  if (at >= text.size() || text[at] != ' ') return std::nullopt;
  SkipSpaces(text, at);
  if (!ReadTime(text, at, hour, minute, second)) return std::nullopt;
  if (at != text.size()) return std::nullopt;
  return engine::WallClock::FromParts(year, month, day, hour, minute, second);
}

}  // namespace

engine::LocalTime SignDataText::Earliest() { return *engine::WallClock::FromParts(1, 1, 1, 0, 0, 0); }

std::string SignDataText::Write(engine::LocalTime time) { return engine::WallClock::FormatIso(time); }

std::optional<engine::LocalTime> SignDataText::Read(std::string_view text) {
  if (auto iso = engine::WallClock::ParseIso(text)) return iso;
  return ReadCultureText(text);
}

}  // namespace game
