#pragma once
// Turns raw pointers (touches, the mouse, key bindings) into pointer events on UI objects. Each
// pointer is tracked on its own, so two fingers work two widgets at once. A press goes to the
// topmost graphic under the pointer that catches pointers (through every canvas); a press that
// no UI covers and ends without a drag is a tap on the 3D world: a ray from the main camera
// through the point, and the components of the collider it hits get OnTap.
//
// Drags start once a pointer has moved dragThreshold pixels from its press; from then on its
// press is no click. The current selection is the interactable control last pressed (nothing
// after a press elsewhere).
//
// Something drawn over the whole game outside the UI (a full-screen advertisement) can claim
// presses first through SetPressInterceptor: a claimed pointer reaches neither the UI nor the
// world until it is released.
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "engine/input/PointerInput.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Subsystem, public PointerListener {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  // Joins the input of the running engine.
  EventSystem();
  ~EventSystem() override;

  float dragThreshold = kDefaultDragThreshold;  // screen pixels

  void OnPointerInput(const PointerInput& input) override;
  void OnPhase(Phase phase) override;

  // Offered every press (phase Down) before anything else sees it; returning true claims the
  // pointer, so its press, moves and release are dropped. Empty (the default): nothing claims.
  using PressInterceptor = std::function<bool(const PointerInput& press)>;
  void SetPressInterceptor(PressInterceptor interceptor) { interceptor_ = std::move(interceptor); }

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }

  // Lays the UI out now unless this frame already did (hit tests and key bindings read it).
  void EnsureLayout();
  // Graphics that catch pointers under the screen point, topmost first.
  std::vector<UiHit> RaycastAll(const glm::vec2& screenPoint);
  // Whether a UI element covers the given pointer (or, for -2, any pointer that is down or the
  // mouse) as of its latest event.
  static constexpr int kAnyPointer = -2;
  bool IsPointerOverUI(int pointerId = kAnyPointer) const;
  // Where the latest tap on the 3D world was released (screen pixels); OnTap handlers read it.
  glm::vec2 tapPosition() const { return tapPosition_; }
  // The pointer's state while it is down; nullptr otherwise.
  const PointerEventData* pointer(int pointerId) const;

 private:
  struct Tracked {
    PointerEventData data;
    Ref<GameObject> forced;
    bool overUi = false;
    bool worldTap = false;
    std::uint64_t press = 0;  // which press of its pointer this is
  };
  GameObject* HitAt(const glm::vec2& position, const Tracked& t);
  // Follows a held pointer to input's position: delta, current hit and hover. Returns whether it
  // is now past the drag threshold (which ends a 3D tap).
  bool Follow(Tracked& t, const PointerInput& input);
  // Whether the press is still held. A handler may end it (a button that hides itself releases its
  // key's pointer), and then its entry, with the event data the caller holds, is gone.
  bool StillHeld(int pointerId, std::uint64_t press) const;
  void Down(const PointerInput& input);
  void Move(const PointerInput& input);
  void Up(const PointerInput& input);
  void TapWorld(const glm::vec2& position);

  bool Claimed(const PointerInput& input);

  std::map<int, Tracked> pointers_;
  std::uint64_t presses_ = 0;
  std::set<int> claimed_;  // pointers the interceptor took, until their release
  PressInterceptor interceptor_;
  std::map<int, bool> hover_;  // pointers (the mouse too) over the UI at their latest event
  Ref<GameObject> selected_;
  long laidOutFrame_ = -1;
  glm::vec2 tapPosition_{0.0f};
};

}  // namespace engine
