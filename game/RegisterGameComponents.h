#pragma once
// Registers every game component type under its class name, so scene files can name it.
namespace game {

void RegisterGameComponents();

}  // namespace game
