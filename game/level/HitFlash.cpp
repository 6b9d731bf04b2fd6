/*
 * Raises the rim strength of an entity's renderers at once and lets a tween bring it back down,
 * then restores the values each renderer had before.
 */
#include "game/level/HitFlash.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"

namespace game {
namespace {

// The climb stops short of the entity, so a Slider on the entity itself or above it excludes
// nothing.
bool UnderSlider(const engine::GameObject& object, const engine::GameObject& entity) {
  for (const engine::GameObject* at = &object; at && at != &entity; at = at->parent())
    if (at->GetComponent<engine::Slider>()) return true;
  return false;
}

}  // namespace

void HitFlash::Flash(engine::GameObject& entity) {
  for (engine::MeshRenderer* renderer : entity.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (UnderSlider(renderer->gameObject(), entity)) continue;
    // A flash still running ends first, so its renderer's own rim is what the new one restores.
    engine::tween::KillTweensOf(*renderer, true);
    const float rimStrength = renderer->rimStrength, rimPower = renderer->rimPower;
    engine::Ref<engine::MeshRenderer> lit = renderer;
    engine::tween::Value<float>(*renderer, kStrength, 0.0f, kSeconds, [lit, rimStrength](const float& glow) {
      if (lit) lit->rimStrength = rimStrength + glow;
    }).OnComplete([lit, rimStrength, rimPower] {
      if (!lit) return;
      lit->rimStrength = rimStrength;
      lit->rimPower = rimPower;
    });
    // Cleared only after the old power was captured above; otherwise completion would restore 0.
    renderer->rimPower = 0.0f;
  }
}

}  // namespace game
