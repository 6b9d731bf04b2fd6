#pragma once
// What the hub's three hotspots (Shop, Upgrade, Achievement) share: whether a tap on a building
// may open its panel, and the camera flight to the panel's pose. A tap over an interface element
// belongs to that element, and while one panel is opening or open (until its close operation
// has finished) no other opens over it, so two camera flights never fight.
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace game {

class CanvasControl;

class HubHotspot {
 public:
  static constexpr float kStepSeconds = 1;
  // The alpha an open panel's backdrop fades to.
  static constexpr float kBackdropAlpha = 0.8f;

  // The interface hit test: whether any interface element lies under the screen point.
  static bool IsOverInterface(const glm::vec2& screenPoint);
  // Whether the tap just delivered may open a panel; when it may, the hub counts a panel as open
  // from now on. nullptr when there is no home screen to open it on.
  static CanvasControl* BeginOpening();
  // The camera's world position to `distance` over one step, and its returned tween.
  static engine::tween::Tween FlyTo(engine::GameObject* camera, const glm::vec3& distance);
  static engine::tween::Tween TurnTo(engine::GameObject* camera, const glm::vec3& rotate);
};

}  // namespace game
