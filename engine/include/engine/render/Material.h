#pragma once
// How a surface is shaded: a base colour (linear RGBA) that multiplies the vertex colours and
// the optional texture, an emissive colour added after lighting, and how it blends.
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Texture;

enum class BlendMode { Opaque = 0, Alpha = 1, Additive = 2 };

struct Material {
  std::string name;
  glm::vec4 baseColor{1.0f};
  glm::vec3 emissive{0.0f};
  std::shared_ptr<Texture> texture;
  BlendMode blend = BlendMode::Opaque;
  bool doubleSided = false;
};

}  // namespace engine
