#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport, and on release the
// content glides on and slows down (inertia). Clamped keeps the content's edges from entering
// the viewport; Elastic lets them in by a rubber-band amount and springs back. Disabling the
// component stops it: it takes no drags and no longer glides.
#include "engine/ui/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object's rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second

  void Reflect(Reflector& r) override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  glm::vec2 velocity() const { return velocity_; }
  bool isDragging() const { return dragging_; }
  // 0 … 1 on each axis: (0, 0) shows the content's lower-left, (1, 1) its upper-right.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(const glm::vec2& position);

 private:
  RectTransform* view() const;
  // How far the content must move to sit within the viewport again (0 where it does).
  glm::vec2 OutOfBounds(const glm::vec2& extraMove) const;
  Rect ContentInView() const;
  void MoveContentTo(glm::vec2 position);

  bool dragging_ = false;
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  glm::vec2 velocity_{0.0f};
  glm::vec2 previousPosition_{0.0f};
  glm::vec2 springSpeed_{0.0f};
};

}  // namespace engine
