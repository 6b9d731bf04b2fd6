#pragma once
// `--autoplay N`: plays build index N with the built-in player on the virtual clock, prints the
// result line and, with `then`, taps that result button and lets the next scene come up.
#include <string>

namespace engine {
class Engine;
}

namespace game {

// 0 when the level was played to an end (won or lost), 1 when it could not be played.
int RunAutoplay(engine::Engine& engine, int level, const std::string& then);

}  // namespace game
