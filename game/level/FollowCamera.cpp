/*
 * Finds the hero once at start, then copies its position plus kOffset: a hero at (10, 0, 5) puts
 * this object at (0, 850, 25).
 */
#include "game/level/FollowCamera.h"

namespace game {

void FollowCamera::Start() { player = engine::GameObject::FindWithTag("Player"); }

void FollowCamera::Update() {
  if (player) transform().SetPosition(player->transform().position() + kOffset);
}

}  // namespace game
