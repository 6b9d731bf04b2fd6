/*
 * Copies the device's last frame into memory, then streams it through stb's PNG encoder into a
 * file. Pixels are fetched before the file is opened, so a device without any leaves an existing
 * file untouched.
 */
#include "engine/render/Screenshot.h"

#include <stb/stb_image_write.h>

#include <cstdio>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

void WriteToFile(void* context, void* data, int size) {
  std::fwrite(data, 1, size_t(size), static_cast<std::FILE*>(context));
}

}  // namespace

bool SaveScreenshot(RenderDevice& device, const std::string& file, std::string& error) {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  if (!device.ReadPixels(width, height, pixels)) {
    error = std::string("the ") + device.name() + " device draws no pixels";
    return false;
  }
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  bool ok = stbi_write_png_to_func(WriteToFile, out, width, height, 4, pixels.data(), width * 4) != 0;
  // fclose comes first so that it runs even after a failed encode.
  ok = std::fclose(out) == 0 && ok;
  if (!ok) error = "cannot write " + file;
  return ok;
}

}  // namespace engine
