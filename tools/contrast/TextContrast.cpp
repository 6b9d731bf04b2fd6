#include "TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace contrast {
namespace {

// A pixel this close to a label colour is the label's; one within kHaloDistance is its
// anti-aliased edge and belongs to neither the text nor the background.
constexpr float kTextDistance = 28;
constexpr float kHaloDistance = 90;
constexpr int kMinGlyphHeight = 9, kMaxGlyphHeight = 140, kMinGlyphPixels = 10;
constexpr int kMinGlyphsInALine = 4;
constexpr size_t kMinBackgroundPixels = 24;
// Of a label's box, at least this share is the text's own colour where the label shows.
constexpr float kMinShownShare = 0.02f;

float Distance(const Rgb& a, const Rgb& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

// How far a pixel is from the mixes of a label's colour a with its outline's b that are at most
// kSeamShare outline: such a pixel is the anti-aliased seam between the two, not the backdrop.
// The outline itself, and what is nearly it, stays the backdrop it was drawn to be.
constexpr float kSeamShare = 0.75f;
float DistanceToSeam(const Rgb& p, const Rgb& a, const Rgb& b) {
  const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b;
  const float length = dr * dr + dg * dg + db * db;
  const float t = length > 0 ? ((p.r - a.r) * dr + (p.g - a.g) * dg + (p.b - a.b) * db) / length : 0;
  if (t > kSeamShare) return std::numeric_limits<float>::infinity();
  const float along = std::max(t, 0.0f);
  return Distance(p, {a.r + along * dr, a.g + along * dg, a.b + along * db});
}

struct Box {
  int x0, y0, x1, y1;  // inclusive
  int pixels = 0;
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

// 8-connected shapes of the mask, each as its bounding box.
std::vector<Box> Shapes(const std::vector<unsigned char>& mask, int w, int h) {
  std::vector<int> seen(mask.size(), 0);
  std::vector<Box> shapes;
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (!mask[start] || seen[start]) continue;
    Box box{start % w, start / w, start % w, start / w};
    stack.assign(1, start);
    seen[start] = 1;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      const int x = at % w, y = at / w;
      ++box.pixels;
      box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
      box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const int n = ny * w + nx;
          if (mask[n] && !seen[n]) seen[n] = 1, stack.push_back(n);
        }
    }
    shapes.push_back(box);
  }
  return shapes;
}

bool GlyphSized(const Box& b) {
  if (b.height() < kMinGlyphHeight || b.height() > kMaxGlyphHeight || b.pixels < kMinGlyphPixels) return false;
  if (b.width() > 2 * b.height() + 10) return false;  // a bar or an edge, not a letter
  const float fill = float(b.pixels) / float(b.width() * b.height());
  return fill < 0.72f;  // strokes leave room; a solid highlight does not
}

// Glyphs standing on one line, each near the next.
std::vector<std::vector<Box>> Lines(std::vector<Box> glyphs) {
  std::sort(glyphs.begin(), glyphs.end(), [](const Box& a, const Box& b) { return a.x0 < b.x0; });
  std::vector<std::vector<Box>> lines;
  std::vector<bool> used(glyphs.size(), false);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (used[i]) continue;
    std::vector<Box> line{glyphs[i]};
    used[i] = true;
    for (size_t j = i + 1; j < glyphs.size(); ++j) {
      if (used[j]) continue;
      const Box& last = line.back();
      const Box& next = glyphs[j];
      const float h = float(std::max(last.height(), next.height()));
      const float lastMid = (last.y0 + last.y1) * 0.5f, nextMid = (next.y0 + next.y1) * 0.5f;
      const bool sameRow = std::abs(lastMid - nextMid) < 0.45f * h;
      const bool close = next.x0 - last.x1 < 1.2f * h;
      if (next.x0 - last.x1 > 1.2f * h) break;
      if (sameRow && close) line.push_back(next), used[j] = true;
    }
    if (int(line.size()) >= kMinGlyphsInALine) lines.push_back(line);
  }
  return lines;
}

// The contrast of the text of `line`'s colour inside its box against what lies right behind its
// letters: the pixels within a few pixels of a stroke that are neither the text nor its
// anti-aliased edge (an outline, when the label has one), at the quarter of them nearest the
// text's brightness. False when the box holds too little of the text or of what is behind it.
bool Measure(const Image& image, const Rgb& colour, TextLine& line, const Rgb* outline = nullptr) {
  const int w = image.width, h = image.height;
  const int x0 = std::max(0, line.x), y0 = std::max(0, line.y);
  const int x1 = std::min(w - 1, line.x + line.width - 1), y1 = std::min(h - 1, line.y + line.height - 1);
  if (x1 < x0 || y1 < y0) return false;
  const int reach = std::max(2, (y1 - y0 + 1) / 14);
  const int bx0 = std::max(0, x0 - reach), by0 = std::max(0, y0 - reach);
  const int bx1 = std::min(w - 1, x1 + reach), by1 = std::min(h - 1, y1 + reach);
  const int bw = bx1 - bx0 + 1, bh = by1 - by0 + 1;
  std::vector<unsigned char> near(size_t(bw) * bh, 0);
  float textLuminance = 0;
  int textPixels = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (Distance(image.At(x, y), colour) > kTextDistance) continue;
      textLuminance += Luminance(image.At(x, y)), ++textPixels;
      for (int ny = std::max(by0, y - reach); ny <= std::min(by1, y + reach); ++ny)
        for (int nx = std::max(bx0, x - reach); nx <= std::min(bx1, x + reach); ++nx) near[size_t(ny - by0) * bw + (nx - bx0)] = 1;
    }
  line.textPixels = textPixels;
  std::vector<float> background;
  for (int y = by0; y <= by1; ++y)
    for (int x = bx0; x <= bx1; ++x)
      if (near[size_t(y - by0) * bw + (x - bx0)] && Distance(image.At(x, y), colour) > kHaloDistance &&
          !(outline && DistanceToSeam(image.At(x, y), colour, *outline) <= kTextDistance))
        background.push_back(Luminance(image.At(x, y)));
  if (background.size() < kMinBackgroundPixels || textPixels == 0) return false;
  textLuminance /= float(textPixels);
  std::sort(background.begin(), background.end());
  const bool lightText = textLuminance > background[background.size() / 2];
  const float worst = lightText ? background[background.size() * 3 / 4] : background[background.size() / 4];
  line.contrast = ContrastRatio(textLuminance, worst);
  return true;
}

}  // namespace

Rgb Image::At(int x, int y) const {
  const unsigned char* p = &rgb[(size_t(y) * width + x) * 3];
  return {float(p[0]), float(p[1]), float(p[2])};
}

float Luminance(const Rgb& c) {
  auto channel = [](float v) {
    v /= 255.0f;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float ContrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

bool ParseColour(const std::string& text, Rgb& out) {
  unsigned r = 0, g = 0, b = 0;
  if (text.size() < 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) return false;
  out = {float(r), float(g), float(b)};
  return true;
}

std::vector<TextLine> FindTextLines(const Image& image, const std::vector<std::string>& colours) {
  std::vector<TextLine> found;
  const int w = image.width, h = image.height;
  std::vector<Rgb> searched;
  for (const std::string& name : colours) {
    Rgb colour;
    if (!ParseColour(name, colour)) continue;
    // Colours this alike find the same pixels: the first one stands for them.
    bool alike = false;
    for (const Rgb& earlier : searched) alike = alike || Distance(earlier, colour) <= kTextDistance;
    if (alike) continue;
    searched.push_back(colour);
    std::vector<unsigned char> mask(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) mask[size_t(y) * w + x] = Distance(image.At(x, y), colour) <= kTextDistance;
    std::vector<Box> glyphs;
    for (const Box& b : Shapes(mask, w, h))
      if (GlyphSized(b)) glyphs.push_back(b);
    for (const std::vector<Box>& line : Lines(glyphs)) {
      Box all = line.front();
      for (const Box& b : line) all.x0 = std::min(all.x0, b.x0), all.x1 = std::max(all.x1, b.x1), all.y0 = std::min(all.y0, b.y0), all.y1 = std::max(all.y1, b.y1);
      TextLine measured{all.x0, all.y0, all.width(), all.height(), name};
      if (Measure(image, colour, measured)) found.push_back(measured);
    }
  }
  return found;
}

std::vector<TextLine> MeasureTextBoxes(const Image& image, const std::vector<TextBox>& boxes) {
  std::vector<TextLine> measured;
  for (const TextBox& box : boxes) {
    Rgb colour;
    if (!ParseColour(box.colour, colour)) continue;
    TextLine line{box.x, box.y, box.width, box.height, box.colour};
    line.text = box.text;
    Rgb outline;
    const bool outlined = box.outlineWidth > 0 && ParseColour(box.outlineColour, outline);
    // Something drawn later lies over a label the game says is under a panel, or whose box
    // holds almost none of its colour.
    const bool shown = box.under.empty() && Measure(image, colour, line, outlined ? &outline : nullptr) &&
                       line.textPixels >= std::max(kMinGlyphPixels, int(kMinShownShare * float(box.width * box.height)));
    line.covered = !shown;
    measured.push_back(line);
  }
  return measured;
}

}  // namespace contrast
