#pragma once
#include <glm/glm.hpp>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace modelgen {

// An 8-bit sRGB RGB image for previews and contact sheets.
class PreviewImage {
 public:
  PreviewImage(int width, int height, glm::u8vec3 fill);

  int width() const { return width_; }
  int height() const { return height_; }
  glm::u8vec3& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const glm::u8vec3& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  void Paste(const PreviewImage& tile, int left, int top);
  PreviewImage Downsampled(int factor) const;
  // Writes text in a small built-in pixel font, `scale` pixels per font pixel.
  void Print(const std::string& text, int left, int top, int scale, glm::u8vec3 color);
  // Throws std::runtime_error when the PNG cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  int width_, height_;
  std::vector<glm::u8vec3> pixels_;
};

}  // namespace modelgen
