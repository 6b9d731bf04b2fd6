#pragma once

namespace engine::tween {

// What a tween does when one loop ends and another begins.
enum class LoopType {
  Restart,      // jumps back to the start values and plays again
  Yoyo,         // plays backwards to the start values, then forwards again (back and forth)
  Incremental,  // carries on from the end values, adding the same change again each loop
};

}  // namespace engine::tween
