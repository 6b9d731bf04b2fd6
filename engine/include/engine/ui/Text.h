#pragma once
// A text label. The text wraps inside the rectangle on the font's own metrics and is drawn from
// glyphs rasterised at the size the label shows on screen. With bestFit, the label takes the
// largest whole font size from maxSize down to minSize at which the whole text fits (at minSize
// when none does). A label with a localizationKey shows that key's text in the current language
// instead of `text`.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/res/ResourceSlot.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;
class Texture;

class Text : public Graphic {
 public:
  std::string text;
  std::string font;  // resource path; "" is the game's font
  int fontSize = 36;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;      // false: lines run past the right edge
  bool truncate = true;  // false: lines below the rectangle still show
  float lineSpacing = 1.0f;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  std::string localizationKey;
  // A deep plum, darker than every backdrop.
  static constexpr glm::vec4 kDefaultOutlineColor{0.13f, 0.08f, 0.15f, 1.0f};
  static constexpr float kAutomaticOutline = -1;

  float outlineWidth = kAutomaticOutline;
  glm::vec4 outlineColor = kDefaultOutlineColor;

  // The automatic outline: this fraction of the font size (at least a pixel and a half), for
  // text at least this light (relative luminance).
  static constexpr float kAutomaticOutlineShare = 0.07f;
  static constexpr float kLightTextLuminance = 0.4f;

  // The outline's width in screen pixels for a label drawn pixelSize high (0: none).
  float OutlinePixels(int pixelSize, float pixelsPerUnit) const;

  void Reflect(Reflector& r) override;
  void Populate(UiMesh& mesh, float alpha) override;

  // The text shown: the key's text in the current language, or `text`.
  const std::string& displayedText();
  // Results of the latest layout (laid out now if anything changed).
  int lineCount();
  size_t visibleCharacterCount();
  int resolvedFontSize();
  // The width and height the whole text needs at the current font size, unwrapped.
  glm::vec2 preferredSize();
  // The screen rectangle (pixels from the bottom left) of the glyphs it draws, outline left out,
  // and the outline's width in pixels; none when it draws no glyph.
  std::optional<Rect> InkBounds(float& outlinePixels);

 protected:
  // Chooses the font size and lays the text out (best fit or the fixed size).
  virtual TextLayoutResult Fit(const std::u32string& codepoints, Font& face, const Rect& rect);
  TextLayoutResult LayoutAt(const std::u32string& codepoints, Font& face, const Rect& rect, int size) const;

 private:
  struct Key {
    std::string text;
    Rect rect;
    int fontSize, minSize, maxSize;
    TextAnchor alignment;
    bool wrap, truncate, bestFit;
    float lineSpacing;
    std::string font;
    bool operator==(const Key&) const = default;
  };
  struct Quad {
    const Texture* page;
    glm::vec2 pos[4], uv[4];
  };
  Font* face();
  bool EnsureLayout();
  // Each glyph's quad in screen pixels, and the pixel size they are rasterised at.
  std::vector<Quad> GlyphQuads(int& pixelSize, float& pixelsPerUnit);

  ResourceSlot<Font> face_;
  std::string localized_;
  unsigned localizedVersion_ = 0;
  std::string localizedKey_;
  Key key_{};
  bool laidOut_ = false;
  TextLayoutResult layout_;
  std::u32string codepoints_;
};

}  // namespace engine
