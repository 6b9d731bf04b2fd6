/*
 * Breaks a text into lines, drops those that do not fit the height, then aligns the rest and gives
 * each glyph a pen position. LineBreaker works on index ranges into the text and on font advances
 * alone; LayoutText needs its complete list of lines before it can place the block vertically. Y
 * grows upward, so later lines have smaller y.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace engine {
namespace {

// Absorbs float error in summed advances, so a line exactly as wide as the rectangle does not
// wrap.
constexpr float kTolerance = 0.01f;

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool NoBreakBefore(char32_t c) {
  static const std::u32string closing = U"，。、；：！？）」』】〕》〉…—,.;:!?)]}%";
  return closing.find(c) != std::u32string::npos;
}

bool NoBreakAfter(char32_t c) {
  static const std::u32string opening = U"（「『【〔《〈([{“‘";
  return opening.find(c) != std::u32string::npos;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Whether a line may end between text[i - 1] and text[i].
bool CanBreakBefore(const std::u32string& text, size_t i) {
  if (i == 0 || i >= text.size()) return false;
  char32_t prev = text[i - 1], next = text[i];
  // Tested before the punctuation rules, so a space allows a break whatever follows. Only the end
  // of a run of spaces counts: in "a  b" that is index 3.
  if (IsSpace(prev) && !IsSpace(next)) return true;
  if (NoBreakBefore(next) || NoBreakAfter(prev)) return false;
  return IsCjk(prev) || IsCjk(next);
}

class LineBreaker {
 public:
  LineBreaker(const std::u32string& text, Font& font, const TextSettings& s, float maxWidth)
      : text_(text), font_(font), size_(s.fontSize), wrap_(s.wrap), maxWidth_(maxWidth) {}

  std::vector<TextLine> Break() {
    std::vector<TextLine> lines;
    size_t begin = 0;
    for (;;) {
      size_t end = LineEnd(begin);
      size_t shownEnd = end;
      while (shownEnd > begin && IsSpace(text_[shownEnd - 1])) --shownEnd;
      // Measured without the trailing spaces, which would otherwise push centred and right-aligned
      // lines to the left.
      lines.push_back({begin, shownEnd, Width(begin, shownEnd)});
      if (end >= text_.size()) break;
      size_t next = end;
      if (text_[next] == U'\n') {
        // Exactly one newline is consumed, so blank lines survive and "a\n" gives two lines, the
        // second empty.
        begin = next + 1;
        continue;
      }
      // Spaces at a wrap belong to neither line.
      while (next < text_.size() && IsSpace(text_[next])) ++next;
      if (next >= text_.size()) break;
      begin = next;
    }
    return lines;
  }

 private:
  float Width(size_t begin, size_t end) {
    float w = 0;
    for (size_t i = begin; i < end; ++i) w += font_.Advance(text_[i], size_);
    return w;
  }

  size_t LineEnd(size_t begin) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = begin; i < text_.size(); ++i) {
      char32_t c = text_[i];
      if (c == U'\n') return i;
      // Recorded before the width test, so a break directly in front of the overflowing character
      // can still be used.
      if (i > begin && CanBreakBefore(text_, i)) lastBreak = i;
      width += font_.Advance(c, size_);
      // Spaces may hang over the edge, since Break trims them.
      if (!wrap_ || width <= maxWidth_ + kTolerance || IsSpace(c)) continue;
      if (lastBreak > begin) return lastBreak;
      // With no break in the line, the word is cut before the overflowing letter: at 10 units a
      // letter and a width of 35, "abcdef" gives "abc" and "def". Taking at least one character
      // keeps Break from looping forever when even the first is too wide.
      return std::max(i, begin + 1);
    }
    return text_.size();
  }

  const std::u32string& text_;
  Font& font_;
  float size_;
  bool wrap_;
  float maxWidth_;
};

float AlignX(TextAnchor a, const Rect& rect, float lineWidth) {
  // Anchors are numbered in rows of three, so MiddleRight, 5, is column 5 % 3 = 2 here and row 5 /
  // 3 = 1 in LayoutText.
  int column = static_cast<int>(a) % 3;
  if (column == 0) return rect.min.x;
  if (column == 1) return rect.min.x + (rect.size.x - lineWidth) * 0.5f;
  return rect.max().x - lineWidth;
}

}  // namespace

TextLayoutResult LayoutText(const std::u32string& text, Font& font, const TextSettings& s, const Rect& rect) {
  TextLayoutResult out;
  out.fontSize = s.fontSize;
  std::vector<TextLine> lines = LineBreaker(text, font, s, rect.size.x).Break();
  out.totalLines = static_cast<int>(lines.size());
  float lineHeight = font.LineHeight(s.fontSize) * s.lineSpacing;
  float ascent = font.Ascent(s.fontSize), descent = font.Descent(s.fontSize);
  // A line shows when its glyphs' full height (ascent to descent) lies inside the rectangle.
  size_t shown = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    float bottom = i * lineHeight + ascent - descent;
    if (s.truncate && bottom > rect.size.y + kTolerance) break;
    shown = i + 1;
  }
  out.lines.assign(lines.begin(), lines.begin() + shown);
  for (const TextLine& line : out.lines) out.widestLine = std::max(out.widestLine, line.width);
  // Counts up to the start of the first hidden line, including newlines and trimmed spaces, so the
  // total equals text.size() when every line shows.
  out.visibleCharacters = shown == lines.size() ? text.size() : (shown == 0 ? 0 : lines[shown].begin);

  float blockHeight = shown == 0 ? 0 : (shown - 1) * lineHeight + ascent - descent;
  int row = static_cast<int>(s.alignment) / 3;
  float top = rect.max().y;
  // In a rectangle from 0 to 100 with a block 60 high, the top is 80, leaving 20 above and below.
  if (row == 1) top = rect.min.y + (rect.size.y + blockHeight) * 0.5f;
  if (row == 2) top = rect.min.y + blockHeight;
  for (size_t i = 0; i < shown; ++i) {
    const TextLine& line = out.lines[i];
    glm::vec2 pen(AlignX(s.alignment, rect, line.width), top - ascent - i * lineHeight);
    for (size_t k = line.begin; k < line.end; ++k) {
      out.glyphs.push_back({text[k], pen});
      pen.x += font.Advance(text[k], s.fontSize);
    }
  }
  // Width is checked too, because unwrapped lines or a single wide glyph can overrun. A word cut
  // between letters still counts as fitting, so best fit may accept one.
  out.fits = out.visibleCharacters == text.size() && out.widestLine <= rect.size.x + kTolerance;
  return out;
}

}  // namespace engine
