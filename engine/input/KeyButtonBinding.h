#pragma once
// Presses the UI control on this object from the keyboard or a game pad: while one of the keys
// or pad buttons is held, the control is pressed as if a finger were on its centre, and letting
// go releases it (a click). Put it on the attack or shield button and list the keys in the scene.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class KeyButtonBinding : public Component {
 public:
  std::vector<std::string> keys;        // key names, "j", "space"
  std::vector<std::string> padButtons;  // pad button names, "a", "x"

  void Reflect(Reflector& r) override;
  void Update() override;
  void OnDisable() override;

 private:
  bool Held() const;
  int pointerId_ = 0;
  bool pressed_ = false;
};

// A pointer id of its own for each synthetic pointer, apart from fingers and the mouse.
int NextSyntheticPointerId();

}  // namespace engine
