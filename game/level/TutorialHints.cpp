#include "game/level/TutorialHints.h"

#include "game/story/NoviceTutorial.h"

namespace game {

// The steps and their order belong to the tutorial itself.
void TutorialHints::AfterJoystickDrag() { NoviceTutorial::OnJoystickDrag(); }

void TutorialHints::AfterCameraDrag() { NoviceTutorial::OnCameraDrag(); }

void TutorialHints::AfterShot() { NoviceTutorial::OnShot(); }

}  // namespace game
