/*
 * Ties a scene object to its agent in the Detour crowd. The public calls only change the
 * destination and the stopped and arrived flags, and RequestMove turns that state into a crowd
 * target or clears it. After the crowd has moved, AfterCrowdStep copies the agent's position and
 * velocity back, measures what is left to walk, detects arrival and turns the object.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCrowd.h>
#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavDetour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void NavMeshAgent::Reflect(Reflector& r) {
  r.Field("speed", speed);
  r.Field("acceleration", acceleration);
  r.Field("angularSpeed", angularSpeed);
  r.Field("stoppingDistance", stoppingDistance);
  r.Field("radius", radius);
  r.Field("height", height);
}

void NavMeshAgent::OnEnable() { Engine::current().Get<NavMesh>().AddAgent(*this); }

void NavMeshAgent::OnDisable() {
  if (NavMesh* mesh = Engine::current().Find<NavMesh>()) mesh->RemoveAgent(*this);
  velocity_ = glm::vec3(0.0f);
}

// A failed call leaves the previous destination in force. A stopped agent stays stopped: the new
// target is stored and takes effect on Resume.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  if (!isActiveAndEnabled() || crowdIndex < 0) return false;
  glm::vec3 onMesh;
  if (!Engine::current().Get<NavMesh>().NearestPoint(target, onMesh)) return false;
  destination_ = onMesh;
  hasDestination_ = true;
  // Must be cleared before RequestMove, which would otherwise drop the target.
  arrived_ = false;
  RequestMove();
  return true;
}

void NavMeshAgent::Stop() {
  isStopped_ = true;
  RequestMove();
}

void NavMeshAgent::Resume() {
  isStopped_ = false;
  RequestMove();
}

void NavMeshAgent::RequestMove() {
  NavMesh::Detour& d = Engine::current().Get<NavMesh>().detour();
  if (!d.crowd || crowdIndex < 0) return;
  if (!hasDestination_ || isStopped_ || arrived_) {
    d.crowd->resetMoveTarget(crowdIndex);
    return;
  }
  dtPolyRef ref = 0;
  float extent[3] = {2, 4, 2}, nearest[3];
  d.query->findNearestPoly(&destination_.x, extent, &d.filter, &ref, nearest);
  if (ref) d.crowd->requestMoveTarget(crowdIndex, ref, nearest);
}

// Needs an existing crowd: unlike RequestMove, it uses the pointer unchecked.
void NavMeshAgent::AfterCrowdStep(float dt) {
  NavMesh::Detour& d = Engine::current().Get<NavMesh>().detour();
  const dtCrowdAgent* agent = d.crowd->getAgent(crowdIndex);
  if (!agent || !agent->active) return;
  glm::vec3 pos(agent->npos[0], agent->npos[1], agent->npos[2]);
  velocity_ = glm::vec3(agent->vel[0], agent->vel[1], agent->vel[2]);

  // What is left of the path: through the corridor's corners to the destination.
  remaining_ = 0;
  if (hasDestination_) {
    glm::vec3 from = pos;
    for (int i = 0; i < agent->ncorners; ++i) {
      glm::vec3 corner(agent->cornerVerts[i * 3], agent->cornerVerts[i * 3 + 1], agent->cornerVerts[i * 3 + 2]);
      remaining_ += glm::length(corner - from);
      from = corner;
    }
    if (agent->ncorners == 0) remaining_ = glm::length(destination_ - pos);
    // The 0.05 floor lets an agent with a stoppingDistance of 0 arrive without hitting the point
    // exactly.
    if (!arrived_ && remaining_ <= std::max(stoppingDistance, 0.05f)) {
      arrived_ = true;
      RequestMove();
      // Arriving means standing still at once, not coasting past the stopping distance.
      if (dtCrowdAgent* editable = d.crowd->getEditableAgent(crowdIndex)) {
        dtVset(editable->vel, 0, 0, 0);
        dtVset(editable->nvel, 0, 0, 0);
        dtVset(editable->dvel, 0, 0, 0);
      }
    }
    if (arrived_) velocity_ = glm::vec3(0.0f);
  }

  transform().SetPosition(pos);
  lastPlaced = pos;
  glm::vec3 flat(velocity_.x, 0, velocity_.z);
  // Height is ignored so slopes don't tilt the object, and near standstill it keeps its facing, as
  // a zero vector has no direction to normalize.
  if (glm::length(flat) > 0.05f) {
    glm::quat want = glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0, 1, 0));
    glm::quat have = transform().rotation();
    float angle = glm::degrees(glm::angle(glm::inverse(have) * want));
    float step = angularSpeed * dt;
    // At 360 degrees per second and dt 1/60 the step is 6 degrees, so a 90 degree turn slerps by
    // 6/90 this frame.
    transform().SetRotation(angle <= step || angle < 1e-3f ? want : glm::slerp(have, want, step / angle));
  }
}

}  // namespace engine
