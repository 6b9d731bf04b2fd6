/*
 * Starts one endless linear scale tween that runs backwards on alternate passes, so a full pulse
 * takes two seconds.
 */
#include "game/shell/Quad.h"

#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float kPeakScale = 30;
constexpr float kSecondsEachWay = 1;

}  // namespace

void Quad::Start() {
  engine::tween::Scale(transform(), kPeakScale, kSecondsEachWay)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

}  // namespace game
