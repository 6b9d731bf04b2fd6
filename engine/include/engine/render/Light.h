#pragma once
// The sun: a directional light shining along its object's +Z. The first enabled light lights
// the scene; colours are sRGB as a designer picks them.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
 public:
  glm::vec4 color{1.0f, 0.97f, 0.9f, 1.0f};
  float intensity = 1.0f;

  void Reflect(Reflector& r) override {
    r.Field("color", color);
    r.Field("intensity", intensity);
  }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
