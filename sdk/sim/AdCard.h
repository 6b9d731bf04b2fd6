#pragma once
// The logic of one simulated full-screen advertisement: a countdown on unscaled time, a close
// button that appears after a few seconds, and, for a rewarded video, the end of the countdown
// reported before the close. Showing → Countdown → CloseAvailable → Closed.
#include <string>

#include "sdk/sim/AdCardEvents.h"
#include "sdk/sim/AdCardOptions.h"
#include "sdk/sim/CardState.h"

namespace sdk::sim {

class AdCard {
 public:
  AdCard(const AdCardOptions& options, AdCardEvents events);

  // Puts the card on screen: reports it shown (and a broken playback at once).
  void Begin();
  // Unscaled seconds since the last frame.
  void Advance(double seconds);
  // A tap on the close button: closes the card when its close button shows. Returns whether
  // the card closed.
  bool TapClose();
  // A tap anywhere else on the card.
  void TapBody();
  // Removes the card without reporting anything (its ad object was destroyed).
  void Dismiss() { state_ = CardState::Closed; }

  const AdCardOptions& options() const { return options_; }
  CardState state() const { return state_; }
  bool closeButtonVisible() const { return state_ == CardState::CloseAvailable; }
  bool countdownFinished() const { return finished_; }
  double remainingSeconds() const;
  // Whole seconds left, rounded up ("15" … "1"); empty once the countdown is over or broken.
  std::string countdownText() const;

 private:
  void Close();
  double closeAvailableAt() const;

  AdCardOptions options_;
  AdCardEvents events_;
  CardState state_ = CardState::Showing;
  double elapsed_ = 0;
  bool finished_ = false;
  bool broken_ = false;
};

}  // namespace sdk::sim
