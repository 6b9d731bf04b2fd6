#pragma once
// An image in memory and, once a render device has drawn with it, on the device. Pixels stay in
// memory so the image can be uploaded again (a lost context) and so headless runs know sizes.
// Pixels are rows from the top, RGBA8 (sRGB) or one 8-bit coverage channel (glyph pages).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  enum class Format { Rgba8, Alpha8 };

  Texture(int width, int height, Format format);

  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Marks the pixels changed so the device uploads them again before drawing.
  void Touch() { ++version_; }
  std::uint64_t version() const { return version_; }
  bool smooth = true;      // bilinear filtering
  bool repeat = false;     // wrap instead of clamping at the edges
  bool mipmaps = false;

  // The device's handle for this texture and the version it holds (device bookkeeping).
  std::uint32_t deviceHandle = 0;
  std::uint64_t deviceVersion = 0;

 private:
  int width_, height_;
  Format format_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
};

// Sprites and textures by resource path ("Sprites/btn_home"), decoded once with stb_image and
// shared. A missing or undecodable file logs a warning once and yields nullptr.
std::shared_ptr<Texture> LoadTexture(const std::string& resourcePath);
// A small white texture, for untextured quads.
std::shared_ptr<Texture> WhiteTexture();
// A white disc whose alpha falls off softly to the edge (particles, blob shadows).
std::shared_ptr<Texture> SoftDotTexture();
// Forgets every texture nobody else holds (scene change).
void ReleaseUnusedTextures();

}  // namespace engine
