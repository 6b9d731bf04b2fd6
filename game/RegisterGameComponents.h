#pragma once
// Registers every component type the game offers to scene files under its class name. Called
// once at start-up, after the engine's own.

namespace game {

void RegisterGameComponents();

}  // namespace game
