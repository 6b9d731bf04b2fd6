#pragma once
// What a pointer handler learns about the pointer: positions in screen pixels (origin
// bottom-left, y up) and the objects the event system tracks for it.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};          // since the previous event of this pointer
  glm::vec2 pressPosition{0.0f};  // where it went down
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> pointerPress;     // the object that took the press (its up and click go there)
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  Ref<GameObject> rawPointerPress;  // the object hit under the press
  Ref<GameObject> pointerCurrent;   // the object under the pointer at this event
};

}  // namespace engine
