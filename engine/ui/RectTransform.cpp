/*
 * Places a rectangle inside its parent's and converts between its local space and the screen.
 * LayoutIn computes size and position from the anchors and records the position it wrote, so the
 * next run can tell when other code has moved the Transform. The screen conversions combine rect_
 * as last set with the current matrix.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

void RectTransform::Reflect(Reflector& r) {
  r.Field("anchorMin", anchorMin);
  r.Field("anchorMax", anchorMax);
  r.Field("pivot", pivot);
  r.Field("anchoredPosition", anchoredPosition);
  r.Field("sizeDelta", sizeDelta);
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
  glm::vec2 delta = position - anchoredPosition;
  anchoredPosition = position;
  transform().localPosition += glm::vec3(delta, 0.0f);
  // Moves the record along, or the next LayoutIn would take this for an outside move and add it a
  // second time.
  lastWritten_ += delta;
}

void RectTransform::SetSize(const glm::vec2& size) {
  // Reverses the sum in LayoutIn: with anchors 0 to 1 in a parent 400 wide, a width of 300 needs a
  // sizeDelta of -100. parentSize_ dates from the last layout and is zero before it.
  sizeDelta = size - (anchorMax - anchorMin) * parentSize_;
  rect_.size = size;
  rect_.min = -pivot * size;
}

glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
  glm::vec2 lo = parentRect.min + anchorMin * parentRect.size;
  glm::vec2 hi = parentRect.min + anchorMax * parentRect.size;
  return lo + (hi - lo) * pivot;
}

void RectTransform::LayoutIn(const Rect& parentRect) {
  glm::vec3& local = transform().localPosition;
  glm::vec2 current(local.x, local.y);
  // A Transform moved from 50 to 60 since the last layout adds 10 here, before anchoredPosition is
  // read below. The first layout ignores the position it finds.
  if (laidOut_ && current != lastWritten_) anchoredPosition += current - lastWritten_;
  parentSize_ = parentRect.size;
  glm::vec2 size = (anchorMax - anchorMin) * parentRect.size + sizeDelta;
  rect_ = {-pivot * size, size};
  glm::vec2 placed = AnchorReference(parentRect) + anchoredPosition;
  local.x = placed.x;
  local.y = placed.y;
  lastWritten_ = placed;
  laidOut_ = true;
}

void RectTransform::SetRootRect(const glm::vec2& size) {
  parentSize_ = size;
  rect_ = {-pivot * size, size};
  // No position is written here, so a later LayoutIn must not compare against an old lastWritten_.
  laidOut_ = false;
}

glm::vec2 RectTransform::ScreenCenter() const {
  glm::vec2 c = rect_.center();
  return glm::vec2(transform().localToWorld() * glm::vec4(c, 0.0f, 1.0f));
}

void RectTransform::ScreenCorners(glm::vec2 out[4]) const {
  glm::mat4 m = transform().localToWorld();
  glm::vec2 lo = rect_.min, hi = rect_.max();
  const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
}

glm::vec2 RectTransform::ScreenToLocal(const glm::vec2& screenPoint) const {
  glm::mat4 m = transform().localToWorld();
  // The UI lies in the plane z = 0 of each object; invert the 2D part of the matrix.
  glm::mat3 planar(glm::vec3(m[0].x, m[0].y, 0), glm::vec3(m[1].x, m[1].y, 0), glm::vec3(m[3].x, m[3].y, 1));
  float det = glm::determinant(planar);
  // A zero scale has no inverse; infinity makes ContainsScreenPoint false for it.
  if (std::abs(det) < 1e-12f) return glm::vec2(std::numeric_limits<float>::infinity());
  glm::vec3 local = glm::inverse(planar) * glm::vec3(screenPoint, 1.0f);
  return glm::vec2(local);
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screenPoint) const {
  return rect_.Contains(ScreenToLocal(screenPoint));
}

}  // namespace engine
