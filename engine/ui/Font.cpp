#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <fstream>

#include "engine/platform/Log.h"
#include "engine/platform/SystemFont.h"
#include "engine/render/AssetPath.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) log::Error("FreeType does not start");
    return lib;
  }();
  return library;
}

std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  std::vector<unsigned char> data(in ? size_t(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size()));
  if (!in) data.clear();
  return data;
}

FT_Face Face(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

Font::~Font() {
  if (face_) FT_Done_Face(Face(face_));
}

std::shared_ptr<Font> Font::Load(const std::string& resourcePath) {
  static std::map<std::string, std::shared_ptr<Font>> cache;
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::string wanted = resourcePath.empty() ? kDefaultPath : resourcePath;
  FontFile file{ResolveAssetPath(wanted), 0};
  if (file.path.empty() && resourcePath.empty()) file = FindSystemCjkFont();
  std::shared_ptr<Font> font(new Font());
  if (file.path.empty() || !font->Open(ReadFile(file.path), file.faceIndex)) {
    log::Warn("font '{}': {}", wanted, file.path.empty() ? "no such file" : "cannot read it");
    font = nullptr;
  }
  cache[resourcePath] = font;
  return font;
}

bool Font::Open(std::vector<unsigned char> data, int faceIndex) {
  data_ = std::move(data);
  FT_Face face = nullptr;
  if (data_.empty() || !Library() ||
      FT_New_Memory_Face(Library(), data_.data(), FT_Long(data_.size()), faceIndex, &face) != 0)
    return false;
  face_ = face;
  unitsPerEm_ = face->units_per_EM > 0 ? float(face->units_per_EM) : 1000.0f;
  ascender_ = face->ascender / unitsPerEm_;
  descender_ = face->descender / unitsPerEm_;
  lineGap_ = face->height / unitsPerEm_;
  return true;
}

bool Font::HasGlyph(char32_t c) const { return FT_Get_Char_Index(Face(face_), c) != 0; }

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
  if (need.x > kPageSize || need.y > kPageSize) return;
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
