#pragma once
// The scene's sky light and fog: a hemisphere ambient light blending from the ground colour
// (surfaces facing down) to the sky colour (facing up), and linear distance fog from
// fogStartDistance to fogEndDistance. Colours are sRGB. The first enabled one counts.
// shadowColor tints the blob shadows, and its alpha scales each shadow's own opacity, so a scene
// can give its shadows the cool or warm hue of its light.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class RenderSettings : public Component {
 public:
  glm::vec4 ambientSkyColor{0.62f, 0.72f, 0.85f, 1.0f};
  glm::vec4 ambientGroundColor{0.45f, 0.40f, 0.35f, 1.0f};
  float ambientIntensity = 1.0f;
  bool fog = true;
  glm::vec4 fogColor{0.75f, 0.85f, 0.95f, 1.0f};
  float fogStartDistance = 40.0f;
  float fogEndDistance = 150.0f;
  glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 1.0f};

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
