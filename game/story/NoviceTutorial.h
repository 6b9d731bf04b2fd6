#pragma once
// The hint graphics of the first level's tutorial. The joystick, the camera drag and the shot
// remove them one after the other while the story stage is 1.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class NoviceTutorial : public engine::Component {
 public:
  static inline engine::Ref<NoviceTutorial> _noviceTutorial;

  engine::Ref<engine::GameObject> move;
  engine::Ref<engine::GameObject> rotate1;
  engine::Ref<engine::GameObject> rotate2;
  engine::Ref<engine::GameObject> click1;
  engine::Ref<engine::GameObject> click2;

  void Reflect(engine::Reflector& r) override {
    r.Field("move", move);
    r.Field("rotate1", rotate1);
    r.Field("rotate2", rotate2);
    r.Field("click1", click1);
    r.Field("click2", click2);
  }
  void Awake() override { _noviceTutorial = this; }
};

}  // namespace game
