#pragma once
// Settings shared by a whole subtree of the UI: an alpha that multiplies every graphic below
// (panel fades), whether the subtree catches pointers, and whether its controls accept input.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Reflect(Reflector& r) override {
    r.Field("alpha", alpha);
    r.Field("interactable", interactable);
    r.Field("blocksRaycasts", blocksRaycasts);
  }
};

}  // namespace engine
