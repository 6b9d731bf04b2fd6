#pragma once
// One raw pointer event from a touch screen, a mouse or a synthetic source, before the UI
// event system turns it into pointer events on widgets.
#include <glm/glm.hpp>

namespace engine {

class GameObject;

enum class PointerPhase { Down, Move, Up };

struct PointerInput {
  PointerPhase phase = PointerPhase::Down;
  // Each finger keeps its id from down to up; the mouse is kMousePointer.
  int pointerId = 0;
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left, y up
  // When set, the press goes to this object as if it lay under the pointer (key bindings).
  GameObject* forcedTarget = nullptr;
  // An Up the system made (Input::QueueCancelPointers): the pointer lets go but clicks nothing.
  bool cancelled = false;

  static constexpr int kMousePointer = -1;
};

// Receives the pointer events of a frame in order (the UI event system).
class PointerListener {
 public:
  virtual ~PointerListener() = default;
  virtual void OnPointerInput(const PointerInput& input) = 0;
};

}  // namespace engine
