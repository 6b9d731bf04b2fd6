/*
 * Decides whether a tap on a hub building counts, and supplies the two camera tweens that follow.
 * BeginOpening takes the hub's shared panelOpen flag and hands back the canvas, and the caller
 * then starts FlyTo and TurnTo.
 */
#include "game/home/HubHotspot.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/home/CanvasControl.h"

namespace game {

bool HubHotspot::IsOverInterface(const glm::vec2& screenPoint) {
  return !engine::Engine::current().Get<engine::EventSystem>().RaycastAll(screenPoint).empty();
}

CanvasControl* HubHotspot::BeginOpening() {
  const glm::vec2 at = engine::Engine::current().Get<engine::EventSystem>().tapPosition();
  if (IsOverInterface(at)) return nullptr;
  CanvasControl* canvas = CanvasControl::_canvasControl.get();
  if (!canvas || canvas->panelOpen) return nullptr;
  // Set before any tween starts, so a second tap during the flight is already refused. A caller
  // that receives the canvas has to go on and open its panel.
  canvas->panelOpen = true;
  return canvas;
}

engine::tween::Tween HubHotspot::FlyTo(engine::GameObject* camera, const glm::vec3& distance) {
  return camera ? engine::tween::Move(camera->transform(), distance, kStepSeconds) : engine::tween::Tween{};
}

engine::tween::Tween HubHotspot::TurnTo(engine::GameObject* camera, const glm::vec3& rotate) {
  return camera ? engine::tween::Rotate(camera->transform(), rotate, kStepSeconds) : engine::tween::Tween{};
}

}  // namespace game
