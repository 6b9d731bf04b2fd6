/*
 * Stores pixels row by row in one vector and offers the few operations a contact sheet needs:
 * pasting, shrinking, printing text and saving. Paste and Print clip against the borders pixel by
 * pixel, while At does no check of its own, so other callers must stay in range.
 */
#include "PreviewImage.h"

#include <stb_easy_font.h>
#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace modelgen {

PreviewImage::PreviewImage(int width, int height, glm::u8vec3 fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void PreviewImage::Paste(const PreviewImage& tile, int left, int top) {
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x)
      if (left + x >= 0 && left + x < width_ && top + y >= 0 && top + y < height_)
        At(left + x, top + y) = tile.At(x, y);
}

// Averages square blocks of stored values. Rows and columns left over when the size is not a
// multiple of the factor are dropped.
PreviewImage PreviewImage::Downsampled(int factor) const {
  PreviewImage out(width_ / factor, height_ / factor, glm::u8vec3(0));
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      // Wider than the pixels, since four white samples already add up to 1020.
      glm::uvec3 sum(0);
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) sum += glm::uvec3(At(x * factor + dx, y * factor + dy));
      out.At(x, y) = glm::u8vec3(sum / static_cast<unsigned>(factor * factor));
    }
  }
  return out;
}

void PreviewImage::Print(const std::string& text, int left, int top, int scale, glm::u8vec3 color) {
  // stb_easy_font emits quads (four vertices of 16 bytes) in font pixels.
  std::vector<char> quads(64 * 1024);
  std::string copy = text;
  unsigned char rgba[4] = {255, 255, 255, 255};
  const int count = stb_easy_font_print(0, 0, copy.data(), rgba, quads.data(), static_cast<int>(quads.size()));
  for (int q = 0; q < count; ++q) {
    // A quad is 64 bytes, so the buffer holds 1024 of them. With four floats per vertex, v[0] and
    // v[1] are the first corner and v[8] and v[9] the opposite one.
    const float* v = reinterpret_cast<const float*>(quads.data() + q * 64);
    const int x0 = static_cast<int>(v[0]), y0 = static_cast<int>(v[1]);
    const int x1 = static_cast<int>(v[8]), y1 = static_cast<int>(v[9]);
    for (int y = y0 * scale; y < y1 * scale; ++y)
      for (int x = x0 * scale; x < x1 * scale; ++x)
        if (left + x >= 0 && left + x < width_ && top + y >= 0 && top + y < height_) At(left + x, top + y) = color;
  }
}

void PreviewImage::SavePng(const std::filesystem::path& file) const {
  std::vector<unsigned char> png;
  // The encoder may deliver the PNG in several pieces, so each is appended.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
  };
  // The row stride of width * 3 relies on glm::u8vec3 being three packed bytes.
  if (!stbi_write_png_to_func(append, &png, width_, height_, 3, pixels_.data(), width_ * 3))
    throw std::runtime_error("cannot encode " + file.string());
  // A bare file name has no parent, and there is then no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace modelgen
