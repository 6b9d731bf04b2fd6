#pragma once
// Line breaking and placement of a label's text on the font's metrics, in the label's own units.
// Lines break at spaces between words and between any two CJK characters (never before closing
// punctuation such as "，。）" nor after opening punctuation such as "（「"); a word wider than
// the line breaks between its letters; "\n" always breaks.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class Font;

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct TextSettings {
  float fontSize = 36.0f;
  float lineSpacing = 1.0f;  // multiple of the font's line height
  bool wrap = true;          // false: lines run past the right edge
  bool truncate = true;      // false: lines below the rectangle still show
  TextAnchor alignment = TextAnchor::UpperLeft;
};

struct PlacedGlyph {
  char32_t character;
  glm::vec2 pen;  // on the baseline, in the rectangle's space
};

struct TextLine {
  size_t begin = 0, end = 0;  // code points [begin, end) of the text, the breaking space left out
  float width = 0;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;     // the lines that show
  std::vector<PlacedGlyph> glyphs; // every glyph of those lines
  int totalLines = 0;              // lines the text breaks into, shown or not
  size_t visibleCharacters = 0;    // code points on the lines that show
  float widestLine = 0;
  float fontSize = 0;              // the size it was laid out at
  // Every character shows, and no line is wider than the rectangle.
  bool fits = false;
};

TextLayoutResult LayoutText(const std::u32string& text, Font& font, const TextSettings& settings, const Rect& rect);

}  // namespace engine
