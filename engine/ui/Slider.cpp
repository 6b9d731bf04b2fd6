/*
 * Turns pointer positions into a value, and the value into anchors of the fill and the handle. A
 * press or drag goes through SetFromPointer and SetNormalizedValue to SetValue, which clamps,
 * shows and then notifies if the value changed. LateUpdate clamps and shows again each frame
 * without notifying, so direct writes to the public fields appear silently.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Reflect(Reflector& r) {
  Selectable::Reflect(r);
  r.Field("minValue", minValue);
  r.Field("maxValue", maxValue);
  r.Field("value", value);
  r.Field("wholeNumbers", wholeNumbers);
  r.Field("direction", direction);
  r.Field("fillRect", fillRect);
  r.Field("handleRect", handleRect);
  onValueChanged.ReflectAs(r, "onValueChangedTargets", "onValueChangedComponents", "onValueChangedOperations");
}

float Slider::Clamped(float v) const {
  // std::clamp needs its low bound first, and minValue may lie above maxValue.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // Equal ends would divide by zero below. A descending range needs no special case: from 10 to 0,
  // a value of 7.5 gives -2.5 / -10 = 0.25.
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float v) {
  value = Clamped(v);
  ShowValue();
}

void Slider::SetValue(float v) {
  float before = value;
  SetValueWithoutNotify(v);
  if (value == before) return;
  onValueChanged.Invoke();
  // The copy lets a listener add or remove listeners while the loop runs.
  auto listeners = valueListeners;
  for (auto& fn : listeners) fn(value);
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  value = Clamped(value);
  ShowValue();
}

void Slider::ShowValue() {
  float n = normalizedValue();
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  if (RectTransform* fill = fillRect.get()) {
    // With n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. Only the slider's axis is
    // written; the other keeps its anchors.
    fill->anchorMin[axis] = reversed ? 1.0f - n : 0.0f;
    fill->anchorMax[axis] = reversed ? 1.0f : n;
  }
  if (RectTransform* handle = handleRect.get()) {
    float at = reversed ? 1.0f - n : n;
    handle->anchorMin[axis] = handle->anchorMax[axis] = at;
  }
}

void Slider::SetFromPointer(const glm::vec2& screenPoint) {
  // The fill's parent is the track; without a fill the slider's own rectangle is.
  RectTransform* track = fillRect && fillRect->gameObject().parent()
                             ? fillRect->gameObject().parent()->GetComponent<RectTransform>()
                             : gameObject().GetComponent<RectTransform>();
  if (!track) return;
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  const Rect& rect = track->rect();
  if (rect.size[axis] <= 0) return;
  // On a track whose local minimum is -100 and size 200, a pointer at 50 gives 0.75, and 0.25 once
  // reversed.
  float n = (track->ScreenToLocal(screenPoint)[axis] - rect.min[axis]) / rect.size[axis];
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
  SetNormalizedValue(std::clamp(n, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
