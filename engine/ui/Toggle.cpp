/*
 * Flips a flag on click and mirrors it in whether a graphic is enabled. LateUpdate mirrors it
 * again each frame, so a direct write to isOn also shows, but without the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Reflect(Reflector& r) {
  Selectable::Reflect(r);
  r.Field("isOn", isOn);
  r.Field("graphic", graphic);
  onValueChanged.ReflectAs(r, "onValueChangedTargets", "onValueChangedComponents", "onValueChangedOperations");
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  ShowState();
  onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  ShowState();
}

void Toggle::ShowState() {
  // This is the field, which hides Selectable's graphic() method; the tint goes to the graphic
  // chosen there.
  if (Graphic* g = graphic.get(); g && g->enabled() != isOn) g->SetEnabled(isOn);
}

}  // namespace engine
