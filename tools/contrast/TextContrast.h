#pragma once
// Measures how well each line of text in a screenshot stands out from what lies behind it. The
// lines are the boxes the game recorded beside the screenshot when it drew them or, for a
// picture without that record, a guess: the game draws its labels in a handful of colours, and
// pixels near one of them that form glyph-sized shapes standing in a row of four or more are
// taken for a line of text. A line's contrast is the WCAG ratio between the text's own pixels
// and the pixels right around its strokes (an outline, where the label has one), taken at the
// quarter of them nearest the text's brightness, so a busy backdrop counts where it is worse
// than average.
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
  std::string text;      // the label's string, when the game said where it drew it
  bool covered = false;  // the label was drawn but something drawn later hides it
  int textPixels = 0;    // pixels of the text's own colour in the box
};

// A label as the game drew it: the box of its glyphs and its colour ("#rrggbb").
struct TextBox {
  int x = 0, y = 0, width = 0, height = 0;  // pixels, from the top left
  std::string colour;
  std::string text;
  std::string under;  // what the game drew over the whole of it afterwards, if anything
  float outlineWidth = 0;     // pixels; 0 without an outline
  std::string outlineColour;  // "#rrggbb"
};

// The WCAG relative luminance of an sRGB colour and the ratio of two luminances (1 … 21).
float Luminance(const Rgb& c);
float ContrastRatio(float a, float b);
bool ParseColour(const std::string& text, Rgb& out);

// Guesses the lines of text from the label colours: anything drawn in them that looks like a row
// of letters counts, art included.
std::vector<TextLine> FindTextLines(const Image& image, const std::vector<std::string>& colours);
// Measures exactly the labels the game drew, one line for each box, in their order.
std::vector<TextLine> MeasureTextBoxes(const Image& image, const std::vector<TextBox>& boxes);

}  // namespace contrast
