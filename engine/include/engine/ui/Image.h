#pragma once
// A sprite (or a plain colour when it has none) stretched over the object's rectangle. A filled
// image shows only part of itself: fillAmount (0 … 1) of its width, its height, or of a full turn
// around its centre starting at fillOrigin, like a cooldown dial.
#include <memory>
#include <string>

#include "engine/res/ResourceSlot.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Filled = 1 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
  // Where a radial fill starts; horizontal fills start at the left or right (0, 1), vertical
  // fills at the bottom or top (0, 1).
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  std::string sprite;  // resource path, "Sprites/<name>"; empty: a plain rectangle
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  bool preserveAspect = false;

  void Reflect(Reflector& r) override;
  void Populate(UiMesh& mesh, float alpha) override;

  // Resizes the rectangle to the sprite's own size in pixels (nothing without a sprite).
  void SetNativeSize();
  // The decoded sprite, loaded when the path changes; nullptr without one.
  const Texture* spriteTexture();

 private:
  void FillRadial(UiMesh& mesh, const glm::vec2& lo, const glm::vec2& hi, glm::u8vec4 color);
  ResourceSlot<const Texture> texture_;
};

}  // namespace engine
