#pragma once
// The first level's tutorial hints, taken away one after the other as the player tries each
// control. Only while the story stage is 1 and each only while its hint still exists.
namespace game {

class TutorialHints {
 public:
  // First joystick drag: the move hint goes, the camera hint shows.
  static void AfterJoystickDrag();
  // First camera drag after that: the camera hints go, the attack hint shows.
  static void AfterCameraDrag();
  // First shot after that: the attack hint goes.
  static void AfterShot();
};

}  // namespace game
