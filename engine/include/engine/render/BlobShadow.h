#pragma once
// A soft dark disc on the ground under a character: cheap shadows that read well in a bright
// low-poly world. The ground is found with a ray down from the object against layerMask; the
// disc fades as the object rises, and is gone beyond maxDistance or with nothing below.
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

struct QuadVertex;

class BlobShadow : public Component {
 public:
  float radius = 0.6f;
  float opacity = 0.45f;
  float maxDistance = 6.0f;
  float lift = 0.03f;          // above the ground, against z-fighting
  float rayStartHeight = 0.5f; // the ray starts this far above the object's origin
  int layerMask = 1;           // the ground's layers

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // Appends the disc's quad (nothing without ground below).
  void AppendQuad(std::vector<QuadVertex>& out) const;
};

}  // namespace engine
