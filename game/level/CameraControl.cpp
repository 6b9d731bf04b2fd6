/*
 * Jumps to the marker's pose once at start, then covers a share of the remaining gap each physics
 * step, so it slows as it gets near. Without a marker it stays put.
 */
#include "game/level/CameraControl.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace game {

void CameraControl::Reflect(engine::Reflector& r) {
  r.Field("smooth", smooth);
  r.Field("camPos", camPos);
}

void CameraControl::Start() {
  camPos = engine::GameObject::Find("CamPos");
  if (!camPos) return;
  transform().SetPosition(camPos->transform().position());
  Face(camPos->transform().forward());
}

void CameraControl::FixedUpdate() {
  if (!camPos) return;
  // The cap at 1 prevents overshooting: a 0.02 s step with smooth 1 covers 2% of the gap.
  const float t = std::clamp(engine::Time::fixedDeltaTime() * smooth, 0.0f, 1.0f);
  const glm::vec3 position = transform().position();
  transform().SetPosition(position + (camPos->transform().position() - position) * t);
  const glm::vec3 forward = transform().forward();
  Face(forward + (camPos->transform().forward() - forward) * t);
}

void CameraControl::Face(const glm::vec3& forward) {
  // Halfway between opposite directions there is no direction to face; keep the old one.
  if (glm::length(forward) < 1e-6f) return;
  transform().LookAt(transform().position() + forward);
}

}  // namespace game
