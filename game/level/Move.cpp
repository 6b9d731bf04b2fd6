/*
 * Turns the release of a pointer into a destination for the hero's agent. Each Update asks
 * ReleasedThisFrame for a release, drops it if the point lies over the canvas, and otherwise lets
 * WalkTowards cast a ray to find the ground. The walking flag then follows the distance the agent
 * has left. pointerId_ and pointerAt_ carry the touch from one frame to the next.
 */
#include "game/level/Move.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace game {

void Move::Reflect(engine::Reflector& r) {
  r.Field("player", player);
  r.Field("navMeshAgent", navMeshAgent);
  r.Field("_animator", _animator);
  r.Field("raycastInCanvas", raycastInCanvas);
}

void Move::Start() {
  eventSystem = &engine::Engine::current().Get<engine::EventSystem>();
  raycastInCanvas = gameObject().GetComponent<engine::Canvas>();
  player = engine::GameObject::FindWithTag("Player");
  navMeshAgent = player ? player->GetComponent<engine::NavMeshAgent>() : nullptr;
  // The model is taken to be the hero's first child. Without an animator there, Update gives no
  // walking orders until UpdateMove supplies one.
  _animator = player && player->childCount() > 0 ? player->child(0)->GetComponent<engine::Animator>() : nullptr;
}

void Move::Update() {
  // Comes before the early returns so that the tracked pointer stays current even when the rest of
  // the frame is skipped.
  std::optional<glm::vec2> released = ReleasedThisFrame();
  if (IsOverCanvas(pointerAt_)) return;
  if (!_animator || !navMeshAgent) return;
  if (released) WalkTowards(*released);
  _animator->SetBool("isWalk", navMeshAgent->remainingDistance() > kWalkingDistance);
}

void Move::UpdateMove(engine::GameObject* mod) { _animator = mod ? mod->GetComponent<engine::Animator>() : nullptr; }

bool Move::IsOverCanvas(const glm::vec2& screenPoint) const {
  if (!eventSystem) return false;
  // With no canvas on this object any UI hit blocks the tap; with one, just the canvas itself and
  // the objects below it do.
  const engine::GameObject* canvas = raycastInCanvas ? &raycastInCanvas->gameObject() : nullptr;
  for (const engine::UiHit& hit : eventSystem->RaycastAll(screenPoint))
    if (!canvas || (hit.gameObject && (hit.gameObject == canvas || hit.gameObject->IsChildOf(*canvas)))) return true;
  return false;
}

std::optional<glm::vec2> Move::ReleasedThisFrame() {
  const auto& down = engine::Engine::current().Get<engine::Input>().pointersDown();
  // One pointer is followed until it is let go, and other fingers are ignored meanwhile.
  if (pointerId_) {
    auto it = down.find(*pointerId_);
    // A released pointer is no longer in the map, so the answer is the position stored in the last
    // frame it was down.
    if (it == down.end()) {
      pointerId_.reset();
      return pointerAt_;
    }
    pointerAt_ = it->second;
  } else if (!down.empty()) {
    pointerId_ = down.begin()->first;
    pointerAt_ = down.begin()->second;
  }
  return std::nullopt;
}

void Move::WalkTowards(const glm::vec2& screenPoint) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, kTapRayLength, hit) || !hit.collider) return;
  // The agent is used without a test here because Update has already checked it before calling.
  if (hit.collider->gameObject().CompareTag("Ground")) navMeshAgent->SetDestination(hit.point);
}

}  // namespace game
