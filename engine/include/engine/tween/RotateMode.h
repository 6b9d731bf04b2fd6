#pragma once

namespace engine::tween {

// How a rotation tween gets from the current rotation to the given Euler angles (degrees).
enum class RotateMode {
  // Along the shortest arc between the two orientations: 350° → 10° turns 20° through 0°. Whole
  // turns in the target vanish (0 → 360 does not move). A turn of exactly 180° goes the positive
  // way about its axis.
  Shortest,
  // The Euler angles themselves are interpolated, whole turns included: 0 → 360 spins once,
  // 0 → 720 twice, 0 → −360 once the other way. The start angles are read from the current
  // rotation in (−180°, 180°].
  FullTurns,
};

}  // namespace engine::tween
