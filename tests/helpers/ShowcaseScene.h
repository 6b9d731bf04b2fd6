#pragma once
// A scene that shows every part of the renderer and the UI at once: a lit low-poly cactus on
// sand with rocks and blob shadows, a transparent shield bubble, sparkle and hit particles,
// fog, and a UI panel with English and Chinese texts, buttons (one refusing), a slider, a
// toggle and a scroll list. Used by the display test and the frame benchmark.
#include <string>

namespace showcase {

// Builds the scene into the running engine's active scene. modelPath is the cactus model's
// resource path; the engine's resources read the game's assets and then the test fixtures.
void Build(const std::string& modelPath);
// The test model committed with the tests, by resource path.
std::string FixtureModel();

}  // namespace showcase
