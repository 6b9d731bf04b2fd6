/*
 * Starts a single endless tween in which every loop adds another 180 degrees to the last, so the
 * turning never jumps back.
 */
#include "game/level/FailWait.h"

#include "engine/tween/Tweens.h"

namespace game {

void FailWait::Start() {
  namespace tween = engine::tween;
  tween::Rotate(transform(), {0, 0, 180}, 1, tween::RotateMode::Shortest)
      .SetRelative()
      .SetEase(tween::Ease::Linear)
      .SetLoops(-1, tween::LoopType::Incremental);
}

}  // namespace game
