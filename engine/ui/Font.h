#pragma once
// A font face on FreeType: unhinted metrics at any size (for layout, which must not depend on
// the screen), and glyph bitmaps rasterised at exact pixel sizes into shared atlas pages (for
// crisp drawing at whatever size a label shows on screen).
//
// The default font is the game's own "Fonts/game.otf"; until it exists, the system's Noto Sans
// CJK SC serves. Both hold Latin and Chinese glyphs.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture;

struct Glyph {
  Texture* page = nullptr;  // nullptr for blank glyphs (a space)
  glm::vec2 uv0{0.0f}, uv1{0.0f};  // top-left and bottom-right in the page
  glm::ivec2 size{0};              // bitmap pixels
  glm::ivec2 bearing{0};           // from the pen on the baseline to the bitmap's top-left, y up
};

class Font {
 public:
  static constexpr const char* kDefaultPath = "Fonts/game.otf";

  ~Font();
  // The font at a resource path, shared; "" is the default font. nullptr (with a warning) when
  // the file is missing or unreadable.
  static std::shared_ptr<Font> Load(const std::string& resourcePath);

  // Metrics in the units of size (the font size: one em).
  float Advance(char32_t c, float size);
  float Ascent(float size) const { return ascender_ * size; }
  float Descent(float size) const { return descender_ * size; }  // negative
  float LineHeight(float size) const { return lineGap_ * size; }
  bool HasGlyph(char32_t c) const;

  // The bitmap of c at pixelSize, rasterised on first use.
  const Glyph& RasterGlyph(char32_t c, int pixelSize);
  size_t pageCount() const { return pages_.size(); }

 private:
  Font() = default;
  bool Open(std::vector<unsigned char> data, int faceIndex);
  void Place(Glyph& glyph, const unsigned char* bitmap, int pitch);

  std::vector<unsigned char> data_;
  void* face_ = nullptr;  // FT_Face
  int currentPixelSize_ = 0;
  float ascender_ = 0.8f, descender_ = -0.2f, lineGap_ = 1.2f;  // per em, replaced on open
  float unitsPerEm_ = 1000.0f;
  std::unordered_map<char32_t, float> advances_;  // font units
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
  std::vector<std::shared_ptr<Texture>> pages_;
  glm::ivec2 shelfCursor_{0};
  int shelfHeight_ = 0;
};

}  // namespace engine
