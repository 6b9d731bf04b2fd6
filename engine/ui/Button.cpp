/*
 * Turns a click or a direct Press into onClick, provided the button is active, enabled and
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Reflect(Reflector& r) {
  Selectable::Reflect(r);
  onClick.ReflectAs(r, "onClickTargets", "onClickComponents", "onClickOperations");
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
