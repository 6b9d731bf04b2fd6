#pragma once
// Hands work from the kit's thread to the game: the action runs on the main thread at the start
// of the engine's next frame. Safe from any thread while the engine runs.
#include <functional>

namespace sdk::first {

class MainLoopExecutor {
 public:
  static void Execute(std::function<void()> action);
};

}  // namespace sdk::first
