#pragma once
// Screen animations several screens share: fading an image, and a button that pulses to draw
// the eye (up to 1.2 times its size and back, one second each way, for as long as it shows).
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Graphic;
class Transform;
}  // namespace engine

namespace game {

class UiTweens {
 public:
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 1;

  // The graphic's colour alpha to `alpha` over `seconds`, default easing.
  static engine::tween::Tween Fade(engine::Graphic& graphic, float alpha, float seconds);
  static engine::tween::Tween Pulse(engine::Transform& transform);
  // Panel steps on objects that scene data may lack: the alpha of the object's image, and the
  // object's uniform scale; a dead tween (whose completion never runs) without the object or image.
  static engine::tween::Tween FadeImage(engine::GameObject* object, float alpha, float seconds);
  static engine::tween::Tween ScaleObject(engine::GameObject* object, float scale, float seconds);
};

}  // namespace game
