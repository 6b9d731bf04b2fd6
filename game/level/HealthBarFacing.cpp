/*
 * Looks the camera up by tag on each call and copies its rotation; with no such camera the bar
 * keeps the rotation it has.
 */
#include "game/level/HealthBarFacing.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void HealthBarFacing::FaceMainCamera(engine::Transform& bar) {
  if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera"))
    bar.SetRotation(camera->transform().rotation());
}

}  // namespace game
