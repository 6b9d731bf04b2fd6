#include "game/gallery/WorldLabel.h"

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace game {

void WorldLabel::Reflect(engine::Reflector& r) {
  r.Field("target", target);
  r.Field("offset", offset);
}

// Runs before layout, which takes the moved position into the label's anchored position.
void WorldLabel::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !target) return;
  const glm::vec3 screen = camera->WorldToScreenPoint(target->transform().position() + offset);
  const bool inFront = screen.z > 0;
  if (auto* graphic = gameObject().GetComponent<engine::Graphic>()) graphic->SetEnabled(inFront);
  // The canvas's world space is screen pixels, so the screen point is the label's position.
  if (inFront) transform().SetPosition({screen.x, screen.y, 0.0f});
}

}  // namespace game
