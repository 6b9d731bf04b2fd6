#pragma once
// A perspective camera with a vertical field of view, looking along its object's +Z with +Y up.
// The main camera is the enabled one on the object tagged "MainCamera". Cameras draw in order of
// depth (lower first) onto the whole screen; the UI draws over all of them.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";
  enum class ClearFlags { Color = 0, DepthOnly = 1, Nothing = 2 };

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  ClearFlags clearFlags = ClearFlags::Color;
  glm::vec4 backgroundColor{0.55f, 0.78f, 0.95f, 1.0f};  // sRGB
  int cullingMask = ~0;  // layers drawn

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // nullptr when there is none.
  static Camera* main();

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  // For the current screen size.
  glm::mat4 ViewProjection() const;
  float aspect() const;
  // A ray from the near plane through a screen point (pixels, origin bottom-left).
  Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
  // Screen pixels of a world point, and its distance in front of the camera in z (negative
  // behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
};

}  // namespace engine
