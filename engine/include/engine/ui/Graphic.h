#pragma once
// The base of every visible UI element (Image, Text): a colour with alpha that tints it, and
// whether it catches pointer events. The canvas draws graphics in hierarchy order (children on
// top of their parents, later siblings on top of earlier ones).
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class UiMesh;

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};  // RGBA 0 … 1, straight alpha
  bool raycastTarget = true;

  void Reflect(Reflector& r) override;

  RectTransform* rectTransform() const;
  // Appends this graphic's triangles in screen pixels; alpha multiplies its colour's alpha
  // (the canvas groups above it).
  virtual void Populate(UiMesh& mesh, float alpha) = 0;
  // Dims or restores the colour without touching the colour field (buttons' disabled look).
  glm::vec4 tint{1.0f};
  glm::vec4 EffectiveColor(float alpha) const { return color * tint * glm::vec4(1, 1, 1, alpha); }
};

}  // namespace engine
