#pragma once
// The base of the controls (button, toggle, slider): whether it accepts input, and the tint it
// gives its target graphic for the normal, pressed and refused states. A control is
// interactable when its own flag is set and no canvas group above it says otherwise; one that is
// not refuses presses, clicks and drags and shows disabledColor.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // empty: the graphic on this object
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { ApplyTint(); }

  bool IsInteractable() const;
  void SetInteractable(bool on);
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void ApplyTint();
  Graphic* graphic() const;

 private:
  bool pressed_ = false;
};

}  // namespace engine
