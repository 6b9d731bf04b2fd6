#pragma once
// What a card reports to the kit that showed it, on the main thread. Each kit turns these into
// its own events and listener calls. Any of them may be empty.
#include <functional>

namespace sdk::sim {

struct AdCardEvents {
  std::function<void()> shown;
  std::function<void()> videoError;
  // The countdown reached zero: the video was watched to its end.
  std::function<void()> countdownFinished;
  // A tap on the card that was not on the close button.
  std::function<void()> tapped;
  // watchedToEnd: whether the countdown had finished before the card closed.
  std::function<void(bool watchedToEnd)> closed;
};

}  // namespace sdk::sim
