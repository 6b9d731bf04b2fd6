#pragma once
// Walks its object along the navigation mesh to a destination, turning it to face the way it
// goes. Moving the object by other means (a tween) is fine: the agent picks up from where the
// object is, on the mesh.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;           // units per second
  float acceleration = 8.0f;    // units per second squared
  float angularSpeed = 360.0f;  // degrees per second
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // Asks for a path to target (snapped to the mesh). False when the agent is off or has no mesh.
  bool SetDestination(const glm::vec3& target);
  glm::vec3 destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  void Stop();
  void Resume();
  bool isStopped() const { return isStopped_; }
  // Distance still to walk along the path; 0 without a destination.
  float remainingDistance() const { return remaining_; }
  glm::vec3 velocity() const { return velocity_; }
  bool isOnNavMesh() const { return crowdIndex >= 0; }

  // NavMesh plumbing.
  int crowdIndex = -1;
  glm::vec3 lastPlaced{0.0f};
  void RequestMove();
  void AfterCrowdStep(float dt);

 private:
  glm::vec3 destination_{0.0f};
  glm::vec3 velocity_{0.0f};
  float remaining_ = 0;
  bool hasDestination_ = false;
  bool isStopped_ = false;
  bool arrived_ = false;
};

}  // namespace engine
