/*
 * Clones the pickup under the same parent, makes the clone untouchable and animates it until its
 * timed removal. Callers pop before destroying the pickup, since the clone is made from it.
 */
#include "game/level/PickupPop.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::GameObject* PickupPop::Pop(const engine::GameObject* pickup) {
  if (!pickup) return nullptr;
  engine::GameObject* pop = engine::GameObject::Instantiate(*pickup, pickup->parent());
  pop->name = "Pop";
  // Nothing that looks for pickups by tag or by touch finds the copy.
  for (engine::Collider* collider : pop->GetComponentsInChildren<engine::Collider>(true)) {
    collider->SetEnabled(false);
    collider->gameObject().tag = engine::GameObject::kUntagged;
  }
  pop->tag = engine::GameObject::kUntagged;
  engine::Transform& shape = pop->transform();
  // Read before the tweens start, so the swell is relative: a scale of 2 peaks at 3.
  const glm::vec3 size = shape.localScale;
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(shape, size * kSwell, kSwellSeconds))
      .Append(engine::tween::Scale(shape, glm::vec3(0.0f), kShrinkSeconds).SetEase(engine::tween::Ease::InBack));
  engine::GameObject::Destroy(pop, kSwellSeconds + kShrinkSeconds);
  return pop;
}

}  // namespace game
