#pragma once
// The rectangle of a UI object, placed inside its parent's rectangle. anchorMin and anchorMax
// (0 … 1 of the parent's size) mark where the corners attach; sizeDelta is the size beyond the
// anchors' span; pivot (0 … 1 of the own size) is the point that anchoredPosition places relative
// to the anchors and that rotation and scale turn about. Units are canvas units (pixels of the
// 1920 × 1080 reference screen).
//
// The object's Transform stays the pose that tweens and code move: layout writes
// localPosition.xy from the anchors each frame, and a change that someone else made to
// localPosition since the last layout is taken into anchoredPosition first, so both ways of
// moving a widget agree.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  void Reflect(Reflector& r) override;

  // The rectangle in the object's own local space (the pivot at the origin), as last laid out.
  const Rect& rect() const { return rect_; }
  glm::vec2 size() const { return rect_.size; }
  // Moves the rectangle now (its Transform too), not only at the next layout.
  void SetAnchoredPosition(const glm::vec2& position);
  // Sets sizeDelta so that the rectangle gets this size under the current anchors.
  void SetSize(const glm::vec2& size);
  // Screen-pixel centre and corners (lower-left, upper-left, upper-right, lower-right) of the
  // rectangle, through the whole transform chain.
  glm::vec2 ScreenCenter() const;
  void ScreenCorners(glm::vec2 out[4]) const;
  // Whether a screen point lies inside the rectangle (rotation and scale included).
  bool ContainsScreenPoint(const glm::vec2& screenPoint) const;
  // The screen point in the rectangle's local space (same units as rect()).
  glm::vec2 ScreenToLocal(const glm::vec2& screenPoint) const;

  // Layout: places this rectangle inside parentRect (the parent's local rect).
  void LayoutIn(const Rect& parentRect);
  // The canvas root: its rectangle is the whole canvas, set by the canvas.
  void SetRootRect(const glm::vec2& size);

 private:
  glm::vec2 AnchorReference(const Rect& parentRect) const;

  Rect rect_;
  glm::vec2 parentSize_{0.0f};
  glm::vec2 lastWritten_{0.0f};
  bool laidOut_ = false;
};

}  // namespace engine
