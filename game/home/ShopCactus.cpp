/*
 * Turns the horizontal step of each drag event into a rotation of the tagged preview model.
 * OnBeginDrag sets the reference point and OnDrag moves it along, so a step is measured from the
 * previous event, not from the start of the drag.
 */
#include "game/home/ShopCactus.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void ShopCactus::Reflect(engine::Reflector& r) {
  r.Field("horizontal", horizontal);
  r.Field("pos", pos);
  r.Field("oldPos", oldPos);
}

void ShopCactus::OnBeginDrag(engine::PointerEventData& e) { oldPos = glm::vec3(e.position, 0.0f); }

void ShopCactus::OnDrag(engine::PointerEventData& e) {
  pos = e.position.x - oldPos.x;
  oldPos = glm::vec3(e.position, 0.0f);
  if (pos != 0) Move(pos);
}

void ShopCactus::Move(float position) {
  // Looked up on each move because the shop destroys and recreates the preview when another skin
  // is tapped, which would leave a kept pointer dangling.
  engine::GameObject* model = engine::GameObject::FindWithTag(kPreviewTag);
  player = model ? &model->transform() : nullptr;
  if (!player) return;
  horizontal = -position;
  // Ten pixels to the right in a frame of 0.02 s give -10 * 0.02 * 50 = -10 degrees.
  const float degrees = horizontal * engine::Time::deltaTime() * kTurnRate;
  player->SetRotation(player->rotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

}  // namespace game
