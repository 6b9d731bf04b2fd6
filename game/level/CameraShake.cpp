/*
 * Shakes the main camera by running a linear tween from 0 to 1 and writing OffsetAt of that
 * fraction into the orbit rig's shakeOffset. The offset returns to zero at the end.
 */
#include "game/level/CameraShake.h"

#include <cmath>

#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/OrbitCameraRig.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

bool CameraShake::Enabled() { return engine::Engine::current().Get<engine::Settings>().GetBool(kSetting, true); }

glm::vec3 CameraShake::OffsetAt(float fraction) {
  const float t = std::clamp(fraction, 0.0f, 1.0f);
  // The squared fall-off weakens the shake quickly: 0.6 at the start, 0.15 halfway, 0 at the end.
  const float fade = kAmplitude * (1.0f - t) * (1.0f - t);
  const float phase = t * kWobbles * 2.0f * 3.14159265f;
  // Two axes out of step, so the view trembles instead of swinging along one line.
  return {fade * std::sin(phase), fade * 0.6f * std::sin(phase * 1.7f + 1.0f), 0.0f};
}

void CameraShake::Shake() {
  if (!Enabled()) return;
  engine::Camera* camera = engine::Camera::main();
  auto* rig = camera ? camera->gameObject().GetComponent<engine::OrbitCameraRig>() : nullptr;
  if (!rig) return;
  // Ends a running shake first, so that two tweens do not write the same offset.
  engine::tween::KillById(kTweenId, true);
  // A Ref, not the raw pointer, lets the callbacks notice a rig destroyed during the shake.
  engine::Ref<engine::OrbitCameraRig> shaken = rig;
  engine::tween::Value<float>(*rig, 0.0f, 1.0f, kSeconds, [shaken](const float& fraction) {
    if (shaken) shaken->shakeOffset = OffsetAt(fraction);
  })
      .SetEase(engine::tween::Ease::Linear)
      .SetId(kTweenId)
      .OnComplete([shaken] {
        if (shaken) shaken->shakeOffset = glm::vec3(0.0f);
      });
}

}  // namespace game
