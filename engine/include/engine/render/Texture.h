#pragma once
// An image in memory and, once a render device has drawn with it, on the device. Pixels stay in
// memory so the image can be uploaded again (a lost context) and so headless runs know sizes.
// Pixels are rows from the top, RGBA8 (sRGB) or one 8-bit coverage channel (glyph pages).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DeviceResource.h"
#include "engine/res/AssetFile.h"

namespace engine {

class Resources;

class Texture : public DeviceResource {
 public:
  enum class Format { Rgba8, Alpha8 };

  static constexpr const char* kResourceType = "Texture";
  static inline const std::vector<std::string> kExtensions{".png", ".jpg"};

  Texture(int width, int height, Format format);
  // Its Resources loader (stb_image); a warning names the file when it does not decode.
  static std::shared_ptr<const Texture> FromFile(const AssetFile& file, Resources& resources);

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

 private:
  int width_, height_;
  Format format_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
};

// Sprites and textures by resource path ("Sprites/btn_home"; .png, then .jpg, when the path has
// no extension) from the running engine's Resources: decoded once a scene and shared. nullptr
// for "", and with a warning when the file is missing or does not decode.
std::shared_ptr<const Texture> LoadTexture(std::string_view resourcePath);
// A small white texture, for untextured quads.
std::shared_ptr<Texture> WhiteTexture();
// A white disc whose alpha falls off softly to the edge (particles, blob shadows).
std::shared_ptr<Texture> SoftDotTexture();

}  // namespace engine
