#pragma once
// Which events of a state are due in one step of its clip time, so that each fires once per
// pass through its time: also when one step covers several frames' worth of time, and on every
// pass of a looping clip.
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimationEventTimes {
 public:
  // A guard against clips so short that one step would hold thousands of passes.
  static constexpr int kMostPassesPerStep = 64;

  // The events whose times fall in the clip-time span (from, to] (or [from, to] with
  // includeFrom, for a state just entered: its events at 0 fire), earliest first. Times are
  // unwrapped: a looping clip of length L repeats its events every L.
  static std::vector<const AnimationEvent*> Due(const std::vector<AnimationEvent>& events, double from, double to,
                                                bool includeFrom, double length, bool loop);
};

}  // namespace engine
