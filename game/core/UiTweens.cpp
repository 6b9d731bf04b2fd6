/*
 * Builds the shared tweens and returns them, so that a caller can chain a completion onto them.
 */
#include "game/core/UiTweens.h"

#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace game {

engine::tween::Tween UiTweens::Fade(engine::Graphic& graphic, float alpha, float seconds) {
  engine::Graphic* target = &graphic;
  // Only alpha is read and written, so the other colour channels stay free to change during the
  // fade.
  return engine::tween::To<float>(
      graphic, [target] { return target->color.a; }, [target](const float& a) { target->color.a = a; }, alpha,
      seconds);
}

engine::tween::Tween UiTweens::Pulse(engine::Transform& transform) {
  // A loop count of -1 repeats without end.
  return engine::tween::Scale(transform, kPulseScale, kPulseSeconds)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

}  // namespace game
