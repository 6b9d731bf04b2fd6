/*
 * Lays a state's events out on an unwrapped time line, pass by pass, and picks those inside the
 * step's span.
 */
#include "engine/anim/AnimationEventTimes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

std::vector<const AnimationEvent*> AnimationEventTimes::Due(const std::vector<AnimationEvent>& events, double from,
                                                            double to, bool includeFrom, double length, bool loop) {
  std::vector<std::pair<double, const AnimationEvent*>> due;
  auto inSpan = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
  bool repeats = loop && length > 0;
  long lastPass = repeats ? long(std::floor(to / length)) : 0;
  // Starts one pass early for events timed at or past the clip's end: with length 2, an event at
  // 2.5 in pass 0 is due at 2.5, within pass 1.
  long firstPass = repeats ? std::max(long(std::floor(from / length)) - 1, lastPass - kMostPassesPerStep) : 0;
  for (long pass = std::max(firstPass, 0L); pass <= lastPass; ++pass)
    for (const AnimationEvent& e : events)
      if (double t = pass * length + e.time; inSpan(t)) due.emplace_back(t, &e);
  // Stable, so events due at the same time keep their listed order.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const AnimationEvent*> out;
  for (const auto& [t, e] : due) out.push_back(e);
  return out;
}

}  // namespace engine
