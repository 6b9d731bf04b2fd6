#pragma once
// The page around the game: its address's settings and its visibility.
namespace engine::web {

// Game frames per animation frame: the page's ?fast=N (1 to 16), else 1.
int FramesPerAnimationFrame();

// A hidden tab (another tab, the home screen, the phone locked, the page closing) pauses the
// game as a phone's background does: the application's pause saves everything, the save goes to
// the browser's storage, frames and sound stop. Showing the tab again resumes them.
void WatchPageVisibility();

// Until the player's first touch the browser holds the sound back and the mixer stands still, so
// effects would pile up and burst out together at the first tap: each frame drops them instead,
// as a muted device would. Music keeps its place and starts with the sound.
void DropEffectsWhileSoundIsHeldBack();

}  // namespace engine::web
