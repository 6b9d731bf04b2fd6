/*
 * Creates textures from encoded files or from code, always as pixels in memory. The two built-in
 * ones are made on first use and shared, so a change to their pixels shows wherever they are
 * drawn.
 */
#include "engine/render/Texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"

namespace engine {

Texture::Texture(int width, int height, Format format)
    : width_(width), height_(height), format_(format),
      pixels_(size_t(width) * height * (format == Format::Rgba8 ? 4 : 1), 0) {}

std::shared_ptr<const Texture> Texture::FromFile(const AssetFile& file, Resources&) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb return RGBA whatever the file holds, which the copy below relies on.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.bytes.data()), int(file.bytes.size()),
                                        &w, &h, &channels, 4);
  if (!data) {
    log::Warn("texture '{}' cannot be decoded from {}: {}", file.path, file.file, stbi_failure_reason());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(w, h, Texture::Format::Rgba8);
  std::copy(data, data + size_t(w) * h * 4, texture->pixels().begin());
  stbi_image_free(data);
  return texture;
}

std::shared_ptr<const Texture> LoadTexture(std::string_view resourcePath) {
  if (resourcePath.empty()) return nullptr;
  return Engine::current().Get<Resources>().Load<Texture>(resourcePath);
}

std::shared_ptr<Texture> WhiteTexture() {
  static std::shared_ptr<Texture> white = [] {
    auto t = std::make_shared<Texture>(4, 4, Texture::Format::Rgba8);
    std::fill(t->pixels().begin(), t->pixels().end(), 255);
    return t;
  }();
  return white;
}

std::shared_ptr<Texture> SoftDotTexture() {
  static std::shared_ptr<Texture> dot = [] {
    constexpr int kSize = 64;
    auto t = std::make_shared<Texture>(kSize, kSize, Texture::Format::Rgba8);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Samples pixel centres on a -1 to 1 scale: x = 0 gives about -0.984 and x = 63 gives
        // 0.984, so the dot is symmetric.
        float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
        // Smoothstep of 1 - d: at d = 0.5 it is 0.25 × 2 = 0.5, stored as 127.
        float a = (1 - d) * (1 - d) * (3 - 2 * (1 - d)) ;  // smooth falloff to the rim
        std::uint8_t* p = &t->pixels()[(y * kSize + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f);
      }
    return t;
  }();
  return dot;
}

}  // namespace engine
