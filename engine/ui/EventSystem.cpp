/*
 * Turns raw pointer input into press, drag, release and click calls on UI handlers, or into a tap
 * on a collider when no UI was hit. Each held pointer has a record in pointers_, made by Down,
 * updated by Move and removed by Up. Hit tests go through CanvasSystem, with at most one layout
 * requested from here per frame. Handlers may end a press while it is being processed, so Down and
 * Move recheck its serial after calling them, and Up works on a copy. An interceptor can claim a
 * pointer at its press and so keep the whole gesture away from the UI.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// A dead or disabled component does not count, so FindHandler climbs past its object to an
// ancestor that can respond.
template <class Handler>
bool HasHandler(const GameObject& object) {
  for (auto& c : object.components())
    if (ComponentAs<Handler>(c.get()) && c->isAlive() && c->isActiveAndEnabled()) return true;
  return false;
}

// The object itself or its nearest ancestor that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent())
    if (o->activeInHierarchy() && HasHandler<Handler>(*o)) return o;
  return nullptr;
}

// Every enabled handler on target receives the call; a handler may destroy things as it goes.
template <class Handler, class Call>
void Execute(GameObject* target, Call call) {
  if (!target) return;
  // The handlers are collected before the first call because a call may change the component list;
  // each is tested again just before its turn, so one disabled by an earlier handler is skipped.
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components())
    if (ComponentAs<Handler>(c.get())) handlers.emplace_back(c.get());
  for (auto& ref : handlers) {
    Component* c = ref.get();
    if (c && c->isActiveAndEnabled()) call(*ComponentAs<Handler>(c));
  }
}

}  // namespace

EventSystem::EventSystem() { Engine::current().Get<Input>().SetPointerListener(this); }

EventSystem::~EventSystem() {
  // Input may already be gone during teardown, hence the lookup that can come back null. Clearing
  // the listener keeps Input from calling a destroyed object.
  if (auto* input = Engine::current().Find<Input>()) input->SetPointerListener(nullptr);
}

void EventSystem::OnPhase(Phase phase) { (void)phase; }

void EventSystem::EnsureLayout() {
  // Hit tests see the UI as it is now, also when code changed it since the last layout.
  if (laidOutFrame_ == Time::frameCount()) return;
  Engine::current().Get<CanvasSystem>().LayoutNow();
  laidOutFrame_ = Time::frameCount();
}

std::vector<UiHit> EventSystem::RaycastAll(const glm::vec2& screenPoint) {
  EnsureLayout();
  return Engine::current().Get<CanvasSystem>().RaycastAll(screenPoint);
}

// A forced target bypasses hit testing. Otherwise the first hit is the topmost one, since hits are
// listed from the last drawn element backwards.
GameObject* EventSystem::HitAt(const glm::vec2& position, const Tracked& t) {
  if (t.forced) return t.forced.get();
  std::vector<UiHit> hits = RaycastAll(position);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

// The interceptor is asked only on Down. Moves and the release follow that decision, and the
// release is swallowed too before the claim ends.
bool EventSystem::Claimed(const PointerInput& input) {
  if (input.phase != PointerPhase::Down) {
    if (!claimed_.contains(input.pointerId)) return false;
    if (input.phase == PointerPhase::Up) claimed_.erase(input.pointerId);
    return true;
  }
  // A claim left over from a press without a release must not decide this new press.
  claimed_.erase(input.pointerId);
  if (!interceptor_ || !interceptor_(input)) return false;
  // A press whose release never came ends here, unclicked, so no widget stays held under the claim.
  if (auto held = pointers_.find(input.pointerId); held != pointers_.end()) {
    held->second.data.eligibleForClick = false;
    held->second.worldTap = false;
    Up({PointerPhase::Up, input.pointerId, input.position, nullptr});
  }
  claimed_.insert(input.pointerId);
  return true;
}

void EventSystem::OnPointerInput(const PointerInput& input) {
  if (Claimed(input)) return;
  switch (input.phase) {
    case PointerPhase::Down: Down(input); break;
    case PointerPhase::Move: Move(input); break;
    case PointerPhase::Up: Up(input); break;
  }
}

void EventSystem::Down(const PointerInput& input) {
  // A second Down for a pointer still held closes the earlier press first, so its handler gets its
  // OnPointerUp before the record is reused.
  if (pointers_.contains(input.pointerId)) Up({PointerPhase::Up, input.pointerId, input.position, nullptr});
  Tracked& t = pointers_[input.pointerId];
  // Kept apart from the entry, which a handler below may end and free.
  const std::uint64_t serial = t.press = ++presses_;
  t.forced = input.forcedTarget;
  PointerEventData& e = t.data;
  e.pointerId = input.pointerId;
  e.position = e.pressPosition = input.position;
  e.eligibleForClick = true;
  GameObject* hit = HitAt(input.position, t);
  t.overUi = hover_[input.pointerId] = hit != nullptr;
  // A press that starts off the UI is a candidate for a world tap; moving past the drag threshold
  // cancels it for good.
  t.worldTap = hit == nullptr;
  e.rawPointerPress = e.pointerCurrent = hit;

  Selectable* selectable = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
  // Pressing empty space or a control that is not interactable clears the selection.
  selected_ = selectable && selectable->IsInteractable() ? &selectable->gameObject() : nullptr;

  GameObject* press = FindHandler<PointerDownHandler>(hit);
  if (press) {
    Execute<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    // The handler may have ended this very press (it hid the object whose key binding held it);
    // its record is gone then, and nothing more belongs to it.
    if (!StillHeld(input.pointerId, serial)) return;
  } else {
    // An object that handles only clicks is recorded as the pressed one, so the comparison in Up
    // can still find it.
    press = FindHandler<PointerClickHandler>(hit);
  }
  e.pointerPress = press;
  // The drag target is looked up separately and may be an ancestor of the pressed object, such as
  // a scrolling area around a button.
  e.pointerDrag = FindHandler<DragHandler>(hit);
  Execute<PotentialDragHandler>(e.pointerDrag.get(), [&](PotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

// The id alone is not enough: a handler may end press 7 and start press 8 under the same id, and
// the code still working on press 7 must then stop.
bool EventSystem::StillHeld(int pointerId, std::uint64_t press) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.press == press;
}

bool EventSystem::Follow(Tracked& t, const PointerInput& input) {
  PointerEventData& e = t.data;
  // The delta needs the previous position, so it is taken before that is overwritten.
  e.delta = input.position - e.position;
  e.position = input.position;
  GameObject* hit = HitAt(input.position, t);
  e.pointerCurrent = hit;
  hover_[input.pointerId] = hit != nullptr;
  // Distance counts from the press, not from the last move: with a threshold of 10, two steps of 6
  // in one direction cross it on the second.
  bool beyondThreshold = glm::length(input.position - e.pressPosition) >= dragThreshold;
  if (beyondThreshold) t.worldTap = false;
  return beyondThreshold;
}

void EventSystem::Move(const PointerInput& input) {
  auto it = pointers_.find(input.pointerId);
  if (it == pointers_.end()) {
    // A mouse moving with no button down only updates what it hovers.
    hover_[input.pointerId] = !RaycastAll(input.position).empty();
    return;
  }
  Tracked& t = it->second;
  PointerEventData& e = t.data;
  // Copied out because a handler may erase the record that t and e refer to.
  const std::uint64_t press = t.press;
  bool beyondThreshold = Follow(t, input);
  if (e.pointerDrag && !e.dragging && beyondThreshold) {
    Execute<BeginDragHandler>(e.pointerDrag.get(), [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    if (!StillHeld(input.pointerId, press)) return;
    e.dragging = true;
    e.eligibleForClick = false;
    // When the drag belongs to another object, the pressed one is released now and forgotten, so
    // Up does not release it a second time.
    if (e.pointerPress.get() != e.pointerDrag.get()) {
      Execute<PointerUpHandler>(e.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
      if (!StillHeld(input.pointerId, press)) return;
      e.pointerPress = nullptr;
    }
  }
  // The move that begins a drag also delivers its first OnDrag.
  if (e.dragging) Execute<DragHandler>(e.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Up(const PointerInput& input) {
  auto it = pointers_.find(input.pointerId);
  if (it == pointers_.end()) return;
  // The record is copied and erased before any handler runs, so a handler that asks about this
  // pointer finds it released, and an interrupted Down or Move sees that its press is over.
  Tracked t = it->second;
  pointers_.erase(it);
  PointerEventData& e = t.data;
  Follow(t, input);
  GameObject* hit = e.pointerCurrent.get();

  GameObject* press = e.pointerPress.get();
  Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  // A click needs the click handler under the release to be the pressed object itself; sliding off
  // a button before letting go only releases it.
  if (press && e.eligibleForClick && !input.cancelled && FindHandler<PointerClickHandler>(hit) == press)
    Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  if (e.dragging) Execute<EndDragHandler>(e.pointerDrag.get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
  // A touch stops hovering when it lifts, while the mouse stays over whatever is below it.
  if (input.pointerId != PointerInput::kMousePointer) hover_.erase(input.pointerId);
  if (t.worldTap && !hit && !input.cancelled) TapWorld(input.position);
}

void EventSystem::TapWorld(const glm::vec2& position) {
  Camera* camera = Camera::main();
  if (!camera) return;
  Ray ray = camera->ScreenPointToRay(position);
  RaycastHit hit;
  if (!Physics::Raycast(ray.origin, ray.direction, camera->farClipPlane, hit) || !hit.collider) return;
  // Stored before the calls because OnTap takes no arguments.
  tapPosition_ = position;
  std::vector<Ref<Component>> targets;
  for (auto& c : hit.collider->gameObject().components()) targets.emplace_back(c.get());
  for (auto& ref : targets)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->OnTap();
}

// A pointer with no hover entry counts as not over the UI; kAnyPointer asks whether at least one
// pointer is.
bool EventSystem::IsPointerOverUI(int pointerId) const {
  if (pointerId != kAnyPointer) {
    auto it = hover_.find(pointerId);
    return it != hover_.end() && it->second;
  }
  for (auto& [id, over] : hover_)
    if (over) return true;
  return false;
}

// The result points into the live record and is valid only until that press ends; a mouse that
// merely hovers gives null.
const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

}  // namespace engine
