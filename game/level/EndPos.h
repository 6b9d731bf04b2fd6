#pragma once
// Points the display's goal arrow toward the level's goal, as seen from the camera, and slides it
// along a boundary 50 pixels inside the screen's edges (an ellipse or a rectangle) so it sits at
// the edge of the view on the goal's side. Put it on the object the direction is measured from,
// normally the hero; the arrow, the goal and the camera are the level controller's.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "game/level/ImgShowType.h"

namespace game {

class EndPos : public engine::Component {
 public:
  ImgShowType show_type = ImgShowType::矩形;
  float a = 300;
  float b = 200;

  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  float angleToGoal() const { return direction; }

 private:
  // An offset in screen pixels from the parent's origin, in the parent's own units.
  static glm::vec2 InParentUnits(const engine::Transform& arrow, glm::vec2 pixels);

  float direction = 0;
  float direction_new = 0;
};

}  // namespace game
