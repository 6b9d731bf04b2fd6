/*
 * Loads font faces from memory through FreeType, measures characters in font units and packs
 * rasterised glyphs into atlas textures. Faces are made by Open, which keeps the file's bytes
 * beside the face that reads them. Advance and RasterGlyph each fill a cache on first request, so
 * a repeated request doesn't reach FreeType. Glyphs fill a page in shelves, left to right, and a
 * full page is followed by a new one.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/platform/SystemFont.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
// The empty pixel after each glyph keeps texture filtering from picking up its neighbour.
constexpr int kPadding = 1;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) log::Error("FreeType does not start");
    return lib;
  }();
  return library;
}

std::string ReadSystemFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

FT_Face Face(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

// The face reads data_ as long as it lives; this body runs before the members are destroyed, so
// the face goes first.
Font::~Font() {
  if (face_) FT_Done_Face(Face(face_));
}

std::shared_ptr<Font> Font::Load(const std::string& resourcePath) {
  Resources& resources = Engine::current().Get<Resources>();
  if (resourcePath.empty() && !resources.locator()->Find(kDefaultPath)) return SystemFont();
  std::string path = resourcePath.empty() ? kDefaultPath : resourcePath;
  // Resources keeps what it loads as const; a font is made non-const, its caches fill as it is
  // used (see Font.h).
  return std::const_pointer_cast<Font>(resources.Load<Font>(path));
}

std::shared_ptr<const Font> Font::FromFile(const AssetFile& file, Resources&) {
  auto font = Open(file.bytes, 0);
  if (!font) log::Warn("font '{}' cannot be read from {}", file.path, file.file);
  return font;
}

std::shared_ptr<Font> Font::SystemFont() {
  // A stand-in for the game's font, so it is read once for the whole process.
  static std::shared_ptr<Font> font = [] {
    // A failed search is kept too: later calls return the same nullptr without another search or
    // warning.
    FontFile file = FindSystemCjkFont();
    auto found = file.path.empty() ? nullptr : Open(ReadSystemFile(file.path), file.faceIndex);
    if (!found) log::Warn("font: neither {} nor a system CJK font can be read", kDefaultPath);
    return found;
  }();
  return font;
}

std::shared_ptr<Font> Font::Open(std::string bytes, int faceIndex) {
  std::shared_ptr<Font> font(new Font());
  // FreeType doesn't copy a memory face's bytes, so they move into the font before their address
  // is taken and must stay unchanged there.
  font->data_ = std::move(bytes);
  FT_Face face = nullptr;
  const auto* data = reinterpret_cast<const FT_Byte*>(font->data_.data());
  if (font->data_.empty() || !Library() ||
      FT_New_Memory_Face(Library(), data, FT_Long(font->data_.size()), faceIndex, &face) != 0)
    return nullptr;
  font->face_ = face;
  font->unitsPerEm_ = face->units_per_EM > 0 ? float(face->units_per_EM) : 1000.0f;
  font->ascender_ = face->ascender / font->unitsPerEm_;
  font->descender_ = face->descender / font->unitsPerEm_;
  // height is the full distance between baselines, not just the gap: 1200 in an em of 1000 units
  // gives 1.2.
  font->lineGap_ = face->height / font->unitsPerEm_;
  return font;
}

bool Font::HasGlyph(char32_t c) const { return FT_Get_Char_Index(Face(face_), c) != 0; }

// Caches the unscaled advance, so one entry serves every size: 600 units of 1000 at size 20 give
// 12. A character the font lacks gets the width of glyph 0.
float Font::Advance(char32_t c, float size) {
  auto it = advances_.find(c);
  if (it == advances_.end()) {
    FT_Fixed advance = 0;
    FT_UInt index = FT_Get_Char_Index(Face(face_), c);
    FT_Get_Advance(Face(face_), index, FT_LOAD_NO_SCALE, &advance);
    it = advances_.emplace(c, float(advance)).first;
  }
  return it->second / unitsPerEm_ * size;
}

const Glyph& Font::RasterGlyph(char32_t c, int pixelSize) {
  auto key = std::make_pair(pixelSize, c);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // The entry exists before rasterising, so a failed load stays cached as a blank glyph. Map nodes
  // don't move, so returned references survive later insertions.
  Glyph& glyph = glyphs_[key];
  FT_Face face = Face(face_);
  if (currentPixelSize_ != pixelSize) {
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    currentPixelSize_ = pixelSize;
  }
  if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  glyph.size = {int(bitmap.width), int(bitmap.rows)};
  glyph.bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top};
  if (glyph.size.x > 0 && glyph.size.y > 0) Place(glyph, bitmap.buffer, bitmap.pitch);
  return glyph;
}

void Font::Place(Glyph& glyph, const unsigned char* bitmap, int pitch) {
  glm::ivec2 need = glyph.size + kPadding;
  // A glyph too big for a page keeps its size but gets no page.
  if (need.x > kPageSize || need.y > kPageSize) return;
  // A full row starts the next shelf below its tallest entry, padding included: 31 pixels at y 0
  // put it at y 31.
  if (pages_.empty() || shelfCursor_.x + need.x > kPageSize) {
    shelfCursor_ = {0, shelfCursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (pages_.empty() || shelfCursor_.y + need.y > kPageSize) {
    pages_.push_back(std::make_shared<Texture>(kPageSize, kPageSize, Texture::Format::Alpha8));
    shelfCursor_ = {0, 0};
    shelfHeight_ = 0;
  }
  Texture& page = *pages_.back();
  for (int row = 0; row < glyph.size.y; ++row)
    std::copy(bitmap + row * pitch, bitmap + row * pitch + glyph.size.x,
              page.pixels().begin() + (shelfCursor_.y + row) * kPageSize + shelfCursor_.x);
  page.Touch();
  glyph.page = &page;
  glyph.uv0 = glm::vec2(shelfCursor_) / float(kPageSize);
  glyph.uv1 = glm::vec2(shelfCursor_ + glyph.size) / float(kPageSize);
  shelfCursor_.x += need.x;
  shelfHeight_ = std::max(shelfHeight_, need.y);
}

}  // namespace engine
