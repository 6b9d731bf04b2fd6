/*
 * Runs a full-screen card as a state machine fed by Advance, reporting each step through optional
 * callbacks. The end of the countdown is reported before any close, and finished_ tells the close
 * whether the video was watched through.
 */
#include "sdk/sim/AdCard.h"

#include <algorithm>
#include <cmath>

namespace sdk::sim {
namespace {
void Call(const std::function<void()>& fn) {
  if (fn) fn();
}
}  // namespace

AdCard::AdCard(const AdCardOptions& options, AdCardEvents events) : options_(options), events_(std::move(events)) {}

void AdCard::Begin() {
  Call(events_.shown);
  if (options_.playbackFails) {
    broken_ = true;
    // A broken card can be closed at once; Advance ignores it from here on, so autoClose does not
    // apply.
    state_ = CardState::CloseAvailable;
    Call(events_.videoError);
  }
}

double AdCard::closeAvailableAt() const {
  // Keeps the button from coming later than the end: a delay of 30 on a 15-second card gives 15.
  return std::clamp(options_.closeButtonAfterSeconds, 0.0, std::max(options_.durationSeconds, 0.0));
}

void AdCard::Advance(double seconds) {
  if (state_ == CardState::Closed || broken_) return;
  if (state_ == CardState::Showing) state_ = CardState::Countdown;
  elapsed_ += std::max(seconds, 0.0);
  if (state_ == CardState::Countdown && elapsed_ >= closeAvailableAt()) state_ = CardState::CloseAvailable;
  if (!finished_ && elapsed_ >= options_.durationSeconds) {
    finished_ = true;
    Call(events_.countdownFinished);
    // The state is tested again because the callback above may have dismissed the card.
    if (options_.autoClose && state_ != CardState::Closed) Close();
  }
}

bool AdCard::TapClose() {
  if (!closeButtonVisible()) return false;
  Close();
  return true;
}

void AdCard::TapBody() {
  if (state_ != CardState::Closed) Call(events_.tapped);
}

void AdCard::Close() {
  // Set before the callback, so code it calls already sees the card closed.
  state_ = CardState::Closed;
  if (events_.closed) events_.closed(finished_);
}

double AdCard::remainingSeconds() const {
  if (broken_) return 0;
  return std::max(options_.durationSeconds - elapsed_, 0.0);
}

std::string AdCard::countdownText() const {
  if (broken_ || finished_ || state_ == CardState::Closed) return {};
  // The small offset absorbs rounding error: 5.0000000001 seconds left shows "5", not "6".
  return std::to_string(static_cast<long>(std::ceil(remainingSeconds() - 1e-9)));
}

}  // namespace sdk::sim
