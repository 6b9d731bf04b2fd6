#pragma once
// Registers every component type of the game under the name scene files use.

namespace game {

void RegisterGameComponents();

}  // namespace game
