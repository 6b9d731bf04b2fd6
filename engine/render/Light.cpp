/*
 * Lights and render settings register themselves with the RenderSystem when enabled and unregister
 * when disabled, so the two calls must stay paired.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"

namespace engine {

void Light::OnEnable() { Engine::current().Get<RenderSystem>().Register(*this); }
void Light::OnDisable() { Engine::current().Get<RenderSystem>().Unregister(*this); }

// The names are plain strings, separate from the members, so renaming a member does not change the
// name the Reflector receives.
void RenderSettings::Reflect(Reflector& r) {
  r.Field("ambientSkyColor", ambientSkyColor);
  r.Field("ambientGroundColor", ambientGroundColor);
  r.Field("ambientIntensity", ambientIntensity);
  r.Field("fog", fog);
  r.Field("fogColor", fogColor);
  r.Field("fogStartDistance", fogStartDistance);
  r.Field("fogEndDistance", fogEndDistance);
  r.Field("shadowColor", shadowColor);
}

void RenderSettings::OnEnable() { Engine::current().Get<RenderSystem>().Register(*this); }
void RenderSettings::OnDisable() { Engine::current().Get<RenderSystem>().Unregister(*this); }

}  // namespace engine
