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

 private:
  static glm::vec3 ToScreen(glm::vec3 world);
};

}  // namespace modelgen
