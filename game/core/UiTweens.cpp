/*
 * Builds the shared tweens and returns them, so the caller can chain, adjust or stop them. The two
 * object versions accept null and then give an empty tween.
 */
#include "game/core/UiTweens.h"

#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

engine::tween::Tween UiTweens::Fade(engine::Graphic& graphic, float alpha, float seconds) {
  // Only the alpha is read and written, so the colour can change during the fade.
  engine::Graphic* target = &graphic;
  return engine::tween::To<float>(
      graphic, [target] { return target->color.a; }, [target](const float& a) { target->color.a = a; }, alpha,
      seconds);
}

engine::tween::Tween UiTweens::Pulse(engine::Transform& transform) {
  return engine::tween::Scale(transform, kPulseScale, kPulseSeconds)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

engine::tween::Tween UiTweens::FadeImage(engine::GameObject* object, float alpha, float seconds) {
  engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
  // The object may exist without an image, so both cases end here.
  return image ? Fade(*image, alpha, seconds) : engine::tween::Tween{};
}

engine::tween::Tween UiTweens::ScaleObject(engine::GameObject* object, float scale, float seconds) {
  return object ? engine::tween::Scale(object->transform(), scale, seconds) : engine::tween::Tween{};
}

}  // namespace game
