/*
 * Converts between world space and screen pixels by way of the view and projection matrices.
 * ViewProjection joins the two for the current screen, ScreenPointToRay runs it backwards, and
 * WorldToScreenPoint runs the same steps forwards. Sizes are read from Screen at each call, so a
 * resize takes effect at once.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Screen points are pixels of the platform's screen, from the bottom-left.
glm::vec2 ScreenSize() {
  const Screen& screen = Engine::current().Get<Screen>();
  return {float(screen.width()), float(screen.height())};
}

}  // namespace

void Camera::Reflect(Reflector& r) {
  r.Field("fieldOfView", fieldOfView);
  r.Field("nearClipPlane", nearClipPlane);
  r.Field("farClipPlane", farClipPlane);
  r.Field("depth", depth);
  r.Field("clearFlags", clearFlags);
  r.Field("backgroundColor", backgroundColor);
  r.Field("cullingMask", cullingMask);
}

void Camera::OnEnable() { Engine::current().Get<RenderSystem>().Register(*this); }
void Camera::OnDisable() { Engine::current().Get<RenderSystem>().Unregister(*this); }

Camera* Camera::main() {
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kMainCameraTag))
    for (Camera* c : go->GetComponents<Camera>())
      if (c->isAlive() && c->isActiveAndEnabled()) return c;
  return nullptr;
}

glm::mat4 Camera::ViewMatrix() const {
  // The world is y-up with objects facing +Z; GL's eye space looks down -Z, hence the flip.
  const Transform& t = transform();
  // Built from position and rotation alone, so the object's scale does not distort the view.
  glm::mat4 rigid = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(rigid);
}

glm::mat4 Camera::ProjectionMatrix(float aspectRatio) const {
  return glm::perspective(glm::radians(fieldOfView), aspectRatio, nearClipPlane, farClipPlane);
}

float Camera::aspect() const {
  glm::vec2 size = ScreenSize();
  // Screen refuses sizes below 1, so the height is not zero here.
  return size.x / size.y;
}

glm::mat4 Camera::ViewProjection() const { return ProjectionMatrix(aspect()) * ViewMatrix(); }

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
  // Maps pixels to -1..1: on a 1920 × 1080 screen, (960, 540) gives (0, 0) and (0, 0) gives (-1,
  // -1).
  glm::vec2 ndc = screenPoint / ScreenSize() * 2.0f - 1.0f;
  glm::mat4 inverse = glm::inverse(ViewProjection());
  // In GL's clip space the near plane lies at z = -1 and the far plane at 1; the points need
  // dividing by w before they are world positions.
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
  return {a, glm::normalize(b - a)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
  glm::vec4 clip = ProjectionMatrix(aspect()) * eye;
  glm::vec2 ndc = glm::vec2(clip) / (std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f);
  glm::vec2 screen = (ndc + 1.0f) * 0.5f * ScreenSize();
  // Eye space looks down -Z, so the sign is turned to make distances in front positive.
  return {screen, -eye.z};
}

}  // namespace engine
