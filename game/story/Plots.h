#pragma once
// The story controller of a level: opens the dialogue panels and switches between the story
// canvas and the level's own objects.
//
// Until the dialogue player exists it holds only what the level calls: Close opens a panel.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class Plots : public engine::Component {
 public:
  static inline engine::Ref<Plots> _plots;

  engine::Ref<engine::GameObject> objects;
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::GameObject> plotPanel;
  engine::Ref<engine::GameObject> helpPanel;
  engine::Ref<engine::GameObject> help;
  std::string btnName;

  void Reflect(engine::Reflector& r) override {
    r.Field("objects", objects);
    r.Field("canvas", canvas);
    r.Field("plotPanel", plotPanel);
    r.Field("helpPanel", helpPanel);
    r.Field("help", help);
    r.Field("btnName", btnName);
  }
  void Awake() override { _plots = this; }

  // Shows the story canvas and the dialogue at child `index` of plotPanel.
  void Close(int index) {
    if (canvas) canvas->SetActive(true);
    if (!plotPanel || index < 0 || static_cast<size_t>(index) >= plotPanel->childCount()) return;
    plotPanel->child(static_cast<size_t>(index))->SetActive(true);
  }
};

}  // namespace game
