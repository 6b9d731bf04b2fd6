#pragma once
// Start-up and the main loop of the game: builds the engine, its services and the first scene
// from the command line, then runs frames until the game quits.
#include "game/Options.h"

namespace game {

// Returns the process exit status.
int RunGame(const Options& options);

}  // namespace game
