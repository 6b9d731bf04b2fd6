/*
 * Moves a content rectangle within a view by dragging, gliding and springing back at the edges. A
 * drag sets the position straight from the pointer while LateUpdate measures the resulting speed;
 * after release, LateUpdate glides on that speed or pulls the content back to the edge.
 * OutOfBounds supplies the edge correction for both, and MoveContentTo holds disabled axes still.
 * Corrections are added directly to anchoredPosition, so the content's parent must share the
 * view's axes and scale.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1.0f;  // canvas units per second

// Critically damped spring towards target, after Game Programming Gems 4, ch. 1.10.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x): smoothTime 0.1 and dt 0.02 give x = 0.4 and a decay of 0.67, so from
  // rest a distance of 100 shrinks to about 94.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  return target + (change + temp) * decay;
}

// How far a drag past the edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches viewSize without reaching it: 100 past the edge of a 400 view shows as about 48.
  return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::Reflect(Reflector& r) {
  r.Field("content", content);
  r.Field("viewport", viewport);
  r.Field("horizontal", horizontal);
  r.Field("vertical", vertical);
  r.Field("movementType", movementType);
  r.Field("elasticity", elasticity);
  r.Field("inertia", inertia);
  r.Field("decelerationRate", decelerationRate);
}

RectTransform* ScrollRect::view() const {
  return viewport ? viewport.get() : gameObject().GetComponent<RectTransform>();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = springSpeed_ = glm::vec2(0.0f);
}

Rect ScrollRect::ContentInView() const {
  glm::vec2 corners[4];
  content->ScreenCorners(corners);
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const glm::vec2& c : corners) {
    glm::vec2 local = view()->ScreenToLocal(c);
    lo = glm::min(lo, local), hi = glm::max(hi, local);
  }
  // Content smaller than the view counts as view-sized around its pivot, so it rests in place.
  Rect viewRect = view()->rect();
  for (int axis = 0; axis < 2; ++axis) {
    float missing = viewRect.size[axis] - (hi[axis] - lo[axis]);
    if (missing > 0) {
      // With a view from 0 to 400 and content from 100 to 400 with pivot 1, the missing 100 all
      // goes below, so no correction is needed.
      lo[axis] -= missing * content->pivot[axis];
      hi[axis] += missing * (1.0f - content->pivot[axis]);
    }
  }
  return {lo, hi - lo};
}

// Returns the move that closes the gap left at an edge after extraMove: with a view from 0 to 100
// and content from -50 to 150, a move of 60 puts the low edge at 10, so the result is -10.
glm::vec2 ScrollRect::OutOfBounds(const glm::vec2& extraMove) const {
  if (!content || !view()) return glm::vec2(0.0f);
  Rect c = ContentInView(), v = view()->rect();
  glm::vec2 lo = c.min + extraMove, hi = c.max() + extraMove;
  glm::vec2 offset(0.0f);
  const bool axes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    if (lo[axis] > v.min[axis]) offset[axis] = v.min[axis] - lo[axis];
    else if (hi[axis] < v.max()[axis]) offset[axis] = v.max()[axis] - hi[axis];
  }
  return offset;
}

void ScrollRect::MoveContentTo(glm::vec2 position) {
  if (!horizontal) position.x = content->anchoredPosition.x;
  if (!vertical) position.y = content->anchoredPosition.y;
  content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content || !view()) return;
  dragging_ = true;
  // From the press, not from where the drag threshold was crossed, so the list stays under the finger.
  pointerStart_ = view()->ScreenToLocal(e.pressPosition);
  contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Reckoned from the start of the drag, not the last event, so clamping and resistance don't add
  // up.
  glm::vec2 position = contentStart_ + (view()->ScreenToLocal(e.position) - pointerStart_);
  if (movementType != MovementType::Unrestricted) {
    glm::vec2 offset = OutOfBounds(position - content->anchoredPosition);
    // First back to the edge, then partly out again: 100 too far in a 400 view ends about 48 past
    // it. Clamped movement stays at the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
      glm::vec2 viewSize = view()->rect().size;
      for (int axis = 0; axis < 2; ++axis)
        if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
  }
  MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  if (!content || !view()) return;
  float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  glm::vec2 current = content->anchoredPosition;
  glm::vec2 offset = movementType == MovementType::Unrestricted ? glm::vec2(0.0f) : OutOfBounds(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
      // Past the edge the spring replaces the glide, whose speed is dropped so that it doesn't
      // resume afterwards.
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], springSpeed_[axis], elasticity, dt);
        velocity_[axis] = 0;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, whatever the frame rate:
        // 0.25 leaves half after half a second.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += OutOfBounds(position - current);
    MoveContentTo(position);
  }
  if (dragging_ && inertia) {
    glm::vec2 measured = (content->anchoredPosition - previousPosition_) / dt;
    // Blending evens out jerky pointer steps: a frame of 0.02 s takes a fifth of the new speed,
    // one of 0.1 s or more all of it. A finger that rests before release lets the speed fade.
    velocity_ = glm::mix(velocity_, measured, std::min(dt * 10.0f, 1.0f));
  }
  // Updated outside drags too, so a drag's first measurement doesn't include earlier movement.
  previousPosition_ = content->anchoredPosition;
}

// 0 aligns the lower or left edges, 1 the upper or right ones. Content 1000 long starting at -150
// in a view from 0 to 400 has 600 of travel and stands at 0.25.
glm::vec2 ScrollRect::normalizedPosition() const {
  if (!content || !view()) return glm::vec2(0.0f);
  Rect c = ContentInView(), v = view()->rect();
  glm::vec2 out(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    float travel = c.size[axis] - v.size[axis];
    out[axis] = travel <= 0 ? 0.0f : (v.min[axis] - c.min[axis]) / travel;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& position) {
  if (!content || !view()) return;
  Rect c = ContentInView(), v = view()->rect();
  glm::vec2 target = content->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    float travel = c.size[axis] - v.size[axis];
    if (travel <= 0) continue;
    // The reverse of normalizedPosition: in its example, 0.5 wants the start at -300, a move of
    // -150.
    float wantedMin = v.min[axis] - position[axis] * travel;
    target[axis] += wantedMin - c.min[axis];
  }
  velocity_ = glm::vec2(0.0f);
  MoveContentTo(target);
}

}  // namespace engine
