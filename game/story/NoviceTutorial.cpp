#include "game/story/NoviceTutorial.h"

#include "engine/save/SaveSystem.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {

// A hint counts as gone from the moment it is destroyed, not only once the frame ends, so two
// drags in one frame act like one.
bool Exists(const engine::Ref<engine::GameObject>& hint) { return hint && !hint->isDestroyPending(); }

}  // namespace

void NoviceTutorial::Reflect(engine::Reflector& r) {
  r.Field("move", move);
  r.Field("rotate1", rotate1);
  r.Field("rotate2", rotate2);
  r.Field("click1", click1);
  r.Field("click2", click2);
}

void NoviceTutorial::Awake() { _noviceTutorial = this; }

bool NoviceTutorial::IsTutorialStage() { return engine::Save().GetInt(keys::kStoryStage) == kTutorialStage; }

void NoviceTutorial::Reveal(const engine::Ref<engine::GameObject>& hint) {
  if (Exists(hint)) hint->SetActive(true);
}

void NoviceTutorial::Remove(const engine::Ref<engine::GameObject>& hint) {
  if (Exists(hint)) engine::GameObject::Destroy(hint.get());
}

void NoviceTutorial::ShowMoveHints() {
  if (!IsTutorialStage()) return;
  Reveal(move);
  Reveal(rotate1);
}

void NoviceTutorial::JoystickDragged() {
  if (!IsTutorialStage() || !Exists(move)) return;
  Remove(move);
  Reveal(rotate2);
  Remove(rotate1);
}

// Each step follows the one before it: a camera drag counts once the joystick has been tried, a
// shot once the camera has, so the hints go in the order the help panel teaches.
void NoviceTutorial::CameraDragged() {
  if (!IsTutorialStage() || !Exists(rotate2) || Exists(move)) return;
  Remove(rotate2);
  Remove(click1);
  Reveal(click2);
}

void NoviceTutorial::ShotFired() {
  if (!IsTutorialStage() || Exists(rotate2)) return;
  Remove(click2);
}

void NoviceTutorial::HelpClosed() {
  if (NoviceTutorial* tutorial = _noviceTutorial.get()) tutorial->ShowMoveHints();
}

void NoviceTutorial::OnJoystickDrag() {
  if (NoviceTutorial* tutorial = _noviceTutorial.get()) tutorial->JoystickDragged();
}

void NoviceTutorial::OnCameraDrag() {
  if (NoviceTutorial* tutorial = _noviceTutorial.get()) tutorial->CameraDragged();
}

void NoviceTutorial::OnShot() {
  if (NoviceTutorial* tutorial = _noviceTutorial.get()) tutorial->ShotFired();
}

}  // namespace game
