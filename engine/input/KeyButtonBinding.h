#pragma once
// Presses the UI control on this object from the keyboard or a game pad: while one of the keys
// or pad buttons is held, the control is pressed as if a finger were on its centre, and letting
// go releases it (a click). Put it on the attack or shield button and list the keys in the scene.
//
// A key that goes down and up between two frames still presses and releases the control in that
// frame: a quick tap, or an ordinary one during a slow frame, is never lost. A key only presses a
// control that nothing else covers at its centre (a panel opened over the button takes the keys
// away from it), so one key can serve the obvious button of whichever panel is on top.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class KeyButtonBinding : public Component {
 public:
  std::vector<std::string> keys;        // key names, "j", "space"
  std::vector<std::string> padButtons;  // pad button names, "a", "x"
  // Off for a control that should answer its keys even under another one (a full-screen catcher).
  bool onlyWhenUncovered = true;

  void Reflect(Reflector& r) override;
  void Update() override;
  void OnDisable() override;

 private:
  bool Held() const;
  bool PressedThisFrame() const;
  bool Uncovered();
  void Send(bool down);
  int pointerId_ = 0;
  bool pressed_ = false;
};

// A pointer id of its own for each synthetic pointer, apart from fingers and the mouse.
int NextSyntheticPointerId();

}  // namespace engine
