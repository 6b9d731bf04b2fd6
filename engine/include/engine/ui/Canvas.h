#pragma once
// The root of a screen's UI. Its children are laid out in canvas units: the reference resolution
// (1920 × 1080) scaled to the screen, blending between fitting the width (match 0) and the
// height (match 1) in log space, so a screen of another shape keeps the layout's proportions.
// The canvas object's world space is screen pixels: positions of widgets read through their
// Transform are screen positions. Canvases draw over the 3D view, lower sortingOrder first.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Component {
 public:
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // Screen pixels per canvas unit, as last laid out.
  float scaleFactor() const { return scaleFactor_; }
  // The canvas size in canvas units.
  glm::vec2 size() const { return size_; }
  // Sets scale and size for a screen of this many pixels and places the canvas object.
  void FitScreen(int screenWidth, int screenHeight);

 private:
  float scaleFactor_ = 1.0f;
  glm::vec2 size_{1920.0f, 1080.0f};
};

}  // namespace engine
