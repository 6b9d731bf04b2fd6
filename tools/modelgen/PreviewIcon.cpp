/*
 * Draws a model in its rest pose over a tile picture and saves the result as an RGBA PNG. The tile
 * is loaded and the square settled before the model is rendered, so a bad area fails early. The
 * renderer's colour and coverage layer is then blended into the loaded pixels in place.
 */
#include "PreviewIcon.h"

#include "PreviewRenderer.h"
#include "PreviewScene.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace modelgen {

void PreviewIcon::Compose(const std::filesystem::path& model, const std::filesystem::path& tile, Area area,
                          const std::filesystem::path& out) {
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(tile.c_str(), &width, &height, &channels, 4),
                                                        stbi_image_free);
  if (!pixels) throw std::runtime_error("cannot read " + tile.string());
  if (area.size == 0) {
    // A 100 x 80 tile gets a 64-pixel square at left 18, top 8. A one-pixel side rounds down to 0
    // and is refused by the check below.
    area.size = std::min(width, height) * 4 / 5;
    area.left = (width - area.size) / 2;
    area.top = (height - area.size) / 2;
  }
  if (area.size < 1 || area.left < 0 || area.top < 0 || area.left + area.size > width || area.top + area.size > height)
    throw std::runtime_error("the model's square does not fit inside " + tile.string());

  PreviewScene scene(model);
  const auto triangles = scene.Triangles("", 0.0f);
  const PreviewRenderer::Layer layer = PreviewRenderer::RenderLayer(triangles, PreviewRenderer::ScreenBounds(triangles), area.size);
  unsigned char* rgba = pixels.get();
  for (int y = 0; y < area.size; ++y) {
    for (int x = 0; x < area.size; ++x) {
      const float a = layer.coverage[static_cast<std::size_t>(y) * area.size + x];
      // Leaves the tile's pixel untouched, and keeps outAlpha above zero for the division below.
      if (a <= 0.0f) continue;
      unsigned char* p = rgba + (static_cast<std::size_t>(area.top + y) * width + area.left + x) * 4;
      const glm::u8vec3 c = layer.color.At(x, y);
      const float under = p[3] / 255.0f;
      // Source-over blending with straight alpha: coverage 0.5 over an opaque tile gives alpha 1
      // and an even mix, while over a fully transparent one it gives alpha 0.5 and the model's
      // colour unchanged.
      const float outAlpha = a + under * (1.0f - a);
      for (int k = 0; k < 3; ++k)
        p[k] = static_cast<unsigned char>((c[k] * a + p[k] * under * (1.0f - a)) / outAlpha + 0.5f);
      p[3] = static_cast<unsigned char>(outAlpha * 255.0f + 0.5f);
    }
  }
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
  if (!stbi_write_png(out.c_str(), width, height, 4, rgba, width * 4)) throw std::runtime_error("cannot write " + out.string());
}

}  // namespace modelgen
