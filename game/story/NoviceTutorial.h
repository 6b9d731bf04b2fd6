#pragma once
// The hint graphics of the first level: `move` and `rotate1` show when the help panel closes,
// the first joystick drag swaps them for `rotate2`, the first camera drag after that swaps
// `rotate2` (and `click1`) for `click2`, and the first shot after that removes `click2`. Each
// step acts only while the saved story stage is 1, only on hints that still exist and only once
// the step before it has happened; a removed hint is destroyed, so each step runs once. The code
// never shows `click1`: the scene decides whether it starts visible.
//
// The joystick, the camera drag and the attack button call the static steps; they do nothing in
// a level without a tutorial.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class NoviceTutorial : public engine::Component {
 public:
  static constexpr int kTutorialStage = 1;

  static inline engine::Ref<NoviceTutorial> _noviceTutorial;

  engine::Ref<engine::GameObject> move;
  engine::Ref<engine::GameObject> rotate1;
  engine::Ref<engine::GameObject> rotate2;
  engine::Ref<engine::GameObject> click1;
  engine::Ref<engine::GameObject> click2;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  void ShowMoveHints();
  void JoystickDragged();
  void CameraDragged();
  void ShotFired();

  // The same on the current level's tutorial, if it has one.
  static void HelpClosed();
  static void OnJoystickDrag();
  static void OnCameraDrag();
  static void OnShot();

  static bool IsTutorialStage();

 private:
  static void Reveal(const engine::Ref<engine::GameObject>& hint);
  static void Remove(const engine::Ref<engine::GameObject>& hint);
};

}  // namespace game
