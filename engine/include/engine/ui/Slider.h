#pragma once
// A value between minValue and maxValue shown as a fill (the fill rectangle's anchors span the
// filled part of its parent) and an optional handle; pressing or dragging on it sets the value
// at the pointer, while interactable.
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public DragHandler, public PotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<> onValueChanged;  // scene bindings are called without the value
  std::vector<std::function<void(float)>> valueListeners;

  void Reflect(Reflector& r) override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { (void)e; }

  // Clamps (and rounds, for whole numbers), shows and reports a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

 private:
  float Clamped(float v) const;
  void ShowValue();
  void SetFromPointer(const glm::vec2& screenPoint);
};

}  // namespace engine
