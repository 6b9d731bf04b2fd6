/*
 * Builds the shadow's quad from a downward ray: the hit gives the place and tilt, and the height
 * above it gives the fade and size. The component is registered with the render system only while
 * enabled.
 */
#include "engine/render/BlobShadow.h"

#include "engine/physics/Physics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void BlobShadow::Reflect(Reflector& r) {
  r.Field("radius", radius);
  r.Field("opacity", opacity);
  r.Field("maxDistance", maxDistance);
  r.Field("lift", lift);
  r.Field("rayStartHeight", rayStartHeight);
  r.Field("layerMask", layerMask);
}

void BlobShadow::OnEnable() { Engine::current().Get<RenderSystem>().Register(*this); }
void BlobShadow::OnDisable() { Engine::current().Get<RenderSystem>().Unregister(*this); }

void BlobShadow::AppendQuad(std::vector<QuadVertex>& out) const {
  glm::vec3 origin = transform().position() + glm::vec3(0, rayStartHeight, 0);
  RaycastHit hit;
  // The ray starts rayStartHeight above the object, so its reach is longer by the same amount.
  if (!Physics::Raycast(origin, {0, -1, 0}, maxDistance + rayStartHeight, hit, layerMask)) return;
  // With the defaults, a hit at distance 2.5 means a height of 2 and a fade of about 0.67. Ground
  // above the object's origin counts as height 0.
  float height = std::max(hit.distance - rayStartHeight, 0.0f);
  float fade = 1.0f - height / maxDistance;
  if (fade <= 0) return;
  glm::vec3 n = glm::length(hit.normal) > 0 ? glm::normalize(hit.normal) : glm::vec3(0, 1, 0);
  // Crossing with the x axis would give almost nothing for a normal close to that axis, so steep
  // faces take z as their first direction.
  glm::vec3 a = std::abs(n.x) < 0.9f ? glm::normalize(glm::cross(n, glm::vec3(1, 0, 0))) : glm::vec3(0, 0, 1);
  glm::vec3 b = glm::cross(a, n);
  // Grows by up to 30 percent with height: at 2 of 6 units, a radius of 0.6 becomes 0.66.
  float size = radius * (1.0f + 0.3f * height / maxDistance);
  glm::vec3 center = hit.point + n * lift;
  auto alpha = static_cast<std::uint8_t>(glm::clamp(opacity * fade, 0.0f, 1.0f) * 255.0f);
  glm::u8vec4 color(0, 0, 0, alpha);
  const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (const glm::vec2& c : corners)
    out.push_back({center + (b * c.x + a * c.y) * size, (c + 1.0f) * 0.5f, color});
}

}  // namespace engine
