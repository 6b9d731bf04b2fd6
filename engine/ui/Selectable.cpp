/*
 * Keeps a pressed flag and turns it, together with interactability, into the tint of one graphic.
 * The pointer handlers and SetInteractable retint at once, and LateUpdate retints again each
 * frame, so a canvas group switched elsewhere shows without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Reflect(Reflector& r) {
  r.Field("interactable", interactable);
  r.Field("targetGraphic", targetGraphic);
  r.Field("normalColor", normalColor);
  r.Field("pressedColor", pressedColor);
  r.Field("disabledColor", disabledColor);
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = graphic()) g->tint = glm::vec4(1.0f);
}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // The walk begins at the control's own object, so a group beside it counts as well; a disabled
  // group is passed over.
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    auto* group = o->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Selectable::SetInteractable(bool on) {
  interactable = on;
  if (!on) pressed_ = false;
  ApplyTint();
}

Graphic* Selectable::graphic() const {
  if (targetGraphic) return targetGraphic.get();
  return gameObject().GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
  Graphic* g = graphic();
  if (!g) return;
  g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared without asking IsInteractable, so a press that began before the control was refused
  // does not stay stuck.
  pressed_ = false;
  ApplyTint();
}

}  // namespace engine
