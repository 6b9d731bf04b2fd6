#include "game/level/TutorialHints.h"

#include "engine/save/SaveSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/SaveKeys.h"
#include "game/story/NoviceTutorial.h"

namespace game {
namespace {

// The hints while the first level teaches the controls; nullptr otherwise.
NoviceTutorial* ActiveTutorial() {
  if (engine::Save().GetInt(keys::kStoryStage) != 1) return nullptr;
  return NoviceTutorial::_noviceTutorial.get();
}

// A hint that has not been taken away yet (destruction lands at the end of the frame).
bool StillThere(const engine::Ref<engine::GameObject>& hint) { return hint && !hint->isDestroyPending(); }

void Remove(const engine::Ref<engine::GameObject>& hint) {
  if (StillThere(hint)) engine::GameObject::Destroy(hint.get());
}

void Show(const engine::Ref<engine::GameObject>& hint) {
  if (StillThere(hint)) hint->SetActive(true);
}

}  // namespace

void TutorialHints::AfterJoystickDrag() {
  NoviceTutorial* tutorial = ActiveTutorial();
  if (!tutorial || !StillThere(tutorial->move)) return;
  Remove(tutorial->move);
  Show(tutorial->rotate2);
  Remove(tutorial->rotate1);
}

void TutorialHints::AfterCameraDrag() {
  NoviceTutorial* tutorial = ActiveTutorial();
  // The camera hint follows the move hint: a camera drag before the first joystick drag keeps it.
  if (!tutorial || !StillThere(tutorial->rotate2) || StillThere(tutorial->move)) return;
  Remove(tutorial->rotate2);
  Remove(tutorial->click1);
  Show(tutorial->click2);
}

void TutorialHints::AfterShot() {
  if (NoviceTutorial* tutorial = ActiveTutorial()) Remove(tutorial->click2);
}

}  // namespace game
