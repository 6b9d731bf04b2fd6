#include "game/shell/Rotation.h"

#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr glm::vec3 kTurnPerLoop{0, 180, 0};
constexpr float kSecondsPerLoop = 1;

}  // namespace

void Rotation::Start() {
  // Incremental loops add the same half turn again each second.
  engine::tween::Rotate(transform(), kTurnPerLoop, kSecondsPerLoop)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Incremental);
}

}  // namespace game
