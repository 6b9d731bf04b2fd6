#pragma once
#include "PreviewImage.h"
#include "PreviewScene.h"

#include <vector>

namespace modelgen {

// A small software rasteriser: an orthographic three-quarter view from high in front and to the
// right, as the game's camera sees the hero, flat-shaded by one sun and a sky fill. Back faces are
// culled by their winding, so a face wound the wrong way shows up as a hole.
class PreviewRenderer {
 public:
  struct Bounds {
    glm::vec2 min{1e9f}, max{-1e9f};
    void Include(const std::vector<PreviewTriangle>& triangles);
  };

  static Bounds ScreenBounds(const std::vector<PreviewTriangle>& triangles);
  // Renders into a square image of `size` pixels framing `frame` (screen-space bounds).
  static PreviewImage Render(const std::vector<PreviewTriangle>& triangles, const Bounds& frame, int size);

  // The model alone, to lay over another picture: each pixel's colour is the mean of the samples
  // the model covers there, and its coverage (0 … 1) says how much of the pixel it covers.
  struct Layer {
    PreviewImage color;
    std::vector<float> coverage;  // row by row, one per pixel
  };
  static Layer RenderLayer(const std::vector<PreviewTriangle>& triangles, const Bounds& frame, int size);

 private:
  static glm::vec3 ToScreen(glm::vec3 world);
  // Draws the triangles into `image` (n × n pixels) over what it holds; marks covered pixels.
  static void Rasterize(const std::vector<PreviewTriangle>& triangles, const Bounds& frame, PreviewImage& image,
                        std::vector<char>& covered);
};

}  // namespace modelgen
