#pragma once
// A handle to one tween (see TweenControls for what it can do). Made by the functions of
// engine/tween/Tweens.h; a default-constructed Tween is empty and reads as dead, which suits
// component fields that hold a tween only at times.
#include "engine/tween/TweenControls.h"

namespace engine::tween {

class Tween final : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenKey key) : TweenControls(key) {}
};

}  // namespace engine::tween
