/*
 * Turns the bar and refreshes its fill in LateUpdate, while Shake runs a tween that places the bar
 * at its rest position plus ShakeOffsetAt.
 */
#include "game/level/EnemyBloodControl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/level/HealthBarFacing.h"
#include "game/level/HealthBarFill.h"

namespace game {

void EnemyBloodControl::LateUpdate() {
  HealthBarFacing::FaceMainCamera(transform());
  HealthBarFill::Show(gameObject());
}

glm::vec3 EnemyBloodControl::ShakeOffsetAt(float fraction) {
  const float t = std::clamp(fraction, 0.0f, 1.0f);
  // At fraction 0.125 the wave is 0.75 of a turn in, so swing is 0.12 * 0.875 * -1 = -0.105, with
  // half of that on y.
  const float swing = kShakeAmplitude * (1.0f - t) * std::sin(t * kShakeWobbles * 2.0f * 3.14159265f);
  return {swing, swing * 0.5f, 0.0f};
}

void EnemyBloodControl::Shake() {
  // A shake still running ends at rest first, so the bar always trembles about its own place.
  engine::tween::KillTweensOf(*this, true);
  const glm::vec3 rest = transform().localPosition;
  // The callbacks test this reference because the bar may be destroyed mid-shake.
  engine::Ref<EnemyBloodControl> bar = this;
  engine::tween::Value<float>(*this, 0.0f, 1.0f, kShakeSeconds, [bar, rest](const float& fraction) {
    if (bar) bar->transform().localPosition = rest + ShakeOffsetAt(fraction);
  })
      .SetEase(engine::tween::Ease::Linear)
      .OnComplete([bar, rest] {
        if (bar) bar->transform().localPosition = rest;
      });
}

}  // namespace game
