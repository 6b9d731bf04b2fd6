#pragma once
// Finds the lines of text in a screenshot and measures how well each stands out from what lies
// behind it. The game draws its labels in a handful of colours; pixels near one of them that
// form glyph-sized shapes standing in a row of four or more are taken for a line of text, and
// the line's contrast is the WCAG ratio between the text's own pixels and the pixels right
// around its strokes (an outline, where the label has one), taken at the quarter of them
// nearest the text's brightness, so a busy backdrop counts where it is worse than average.
#include <string>
#include <vector>

namespace contrast {

struct Rgb {
  float r = 0, g = 0, b = 0;  // 0 … 255
};

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // 3 bytes a pixel, rows from the top
  Rgb At(int x, int y) const;
};

struct TextLine {
  int x = 0, y = 0, width = 0, height = 0;  // pixels, from the top left
  std::string colour;                       // the label colour it was found by, "#rrggbb"
  float contrast = 0;
};

// The WCAG relative luminance of an sRGB colour and the ratio of two luminances (1 … 21).
float Luminance(const Rgb& c);
float ContrastRatio(float a, float b);
bool ParseColour(const std::string& text, Rgb& out);

std::vector<TextLine> FindTextLines(const Image& image, const std::vector<std::string>& colours);

}  // namespace contrast
