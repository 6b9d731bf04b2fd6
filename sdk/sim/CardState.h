#pragma once

namespace sdk::sim {

enum class CardState {
  Showing,         // just put on screen; the countdown starts with the next frame
  Countdown,       // counting down; no close button yet
  CloseAvailable,  // the close button shows (the countdown may still be running)
  Closed,          // gone; the card reports nothing more
};

}  // namespace sdk::sim
