#include "game/level/EndPos.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GoalArrow.h"
#include "game/level/UIControl.h"

namespace game {

void EndPos::Reflect(engine::Reflector& r) {
  r.Field("direction", direction);
  r.Field("direction_new", direction_new);
  r.Field("show_type", show_type);
  r.Field("a", a);
  r.Field("b", b);
}

void EndPos::Start() {
  const auto& screen = engine::Engine::current().Get<engine::Screen>();
  const glm::vec2 boundary = GoalArrow::Boundary(screen.width(), screen.height());
  a = boundary.x;
  b = boundary.y;
}

void EndPos::Update() {
  const UIControl* level = UIControl::_uiControl.get();
  if (!level || !level->obj || !level->_img || !level->self) return;
  glm::vec3 toGoal = level->obj->transform().position() - transform().position();
  toGoal.y = 0;
  // A goal straight above or below gives no direction to point in.
  if (glm::length(toGoal) <= 0) return;
  const glm::vec3 flat = glm::normalize(toGoal);
  const glm::vec3 forward = level->self->transform().forward();

  direction = GoalArrow::Angle(flat, forward);
  direction_new = 90 - direction;
  const bool onLeft = GoalArrow::IsOnLeft(flat, forward);
  engine::Transform& arrow = level->_img->transform();
  arrow.SetEulerAngles({0, 0, GoalArrow::RotationZ(direction, onLeft)});
  const glm::vec2 offset = GoalArrow::Position(show_type, a, b, direction, onLeft);
  arrow.localPosition = glm::vec3(InParentUnits(arrow, offset), 0);
}

glm::vec2 EndPos::InParentUnits(const engine::Transform& arrow, glm::vec2 pixels) {
  // The boundary is measured in screen pixels, but the display canvas scales its children to the
  // screen; without undoing that scale the arrow leaves wide screens and crowds the centre of
  // small ones.
  const engine::Transform* parent = arrow.parent();
  if (!parent) return pixels;
  const glm::vec2 scale(parent->lossyScale());
  if (scale.x <= 0 || scale.y <= 0) return pixels;
  return pixels / scale;
}

}  // namespace game
