#pragma once
// Interfaces that components implement to receive pointer events from the UI event system. A
// pointer event goes to the first object, from the one hit upward through its parents, that has
// an enabled component implementing the interface; every such component there receives it.
// Up and click go to the object that took the press; drags go to the object that took the drag.
namespace engine {

struct PointerEventData;

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};

// A press and release on the same object without a drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};

// Sent once the pointer has moved the event system's drag threshold away from its press.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine

namespace engine {

// Sent on press to the object that would take a drag (a scroll view stops gliding).
class PotentialDragHandler {
 public:
  virtual ~PotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

}  // namespace engine
