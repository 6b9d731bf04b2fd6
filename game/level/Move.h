#pragma once
// The hero of the home hub: a tap released on the ground sends the hero walking there on the
// navigation mesh; taps on the UI or on anything but the ground are ignored.
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Canvas;
class EventSystem;
class NavMeshAgent;
}  // namespace engine

namespace game {

class Move : public engine::Component {
 public:
  static constexpr float kWalkingDistance = 0.1f;
  static constexpr float kTapRayLength = 1000;

  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<engine::Animator> _animator;
  // The engine's event system (one for the whole game), found at start.
  engine::EventSystem* eventSystem = nullptr;
  // The home canvas on this object, whose widgets a tap must not be on.
  engine::Ref<engine::Canvas> raycastInCanvas;

  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  // Drives the animator of `mod` (a newly spawned skin model under the hero) from now on.
  void UpdateMove(engine::GameObject* mod);

 private:
  bool IsOverCanvas(const glm::vec2& screenPoint) const;
  // Where the primary pointer was let go this frame, if it was.
  std::optional<glm::vec2> ReleasedThisFrame();
  void WalkTowards(const glm::vec2& screenPoint);

  std::optional<int> pointerId_;
  glm::vec2 pointerAt_{0.0f};
};

}  // namespace game
