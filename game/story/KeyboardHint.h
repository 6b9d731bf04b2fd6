#pragma once
// Shows the keyboard's keys on the help card once the player has used a keyboard, and keeps them
// out of the way of a player who only ever touches the screen.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class KeyboardHint : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hint;

  void Reflect(engine::Reflector& r) override;
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace game
