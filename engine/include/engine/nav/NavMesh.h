#pragma once
// The running scene's navigation mesh (Recast/Detour) and its crowd of agents. It bakes itself
// from the scene's solid box colliders that do not move when a scene activates (or on demand),
// and steps the crowd once per frame after Update.
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavBakeInput.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class NavMeshAgent;

struct NavBakeStats {
  bool ok = false;
  double milliseconds = 0;
  int polygons = 0;
  int boxes = 0;      // input solid boxes
  int triangles = 0;  // input surface triangles
};

class NavMesh : public Subsystem {
 public:
  static constexpr int kMaxAgents = 128;

  NavMesh();
  ~NavMesh() override;

  // Bakes from every solid, unmoving box collider of the loaded scenes, each a filled volume.
  NavBakeStats BakeFromScene(const NavBakeParams& params);
  // Bakes from solid boxes and surface triangles.
  NavBakeStats Bake(const NavBakeInput& input, const NavBakeParams& params);
  // Bakes from given triangles (xyz per vertex, three indices per triangle).
  NavBakeStats Bake(const std::vector<float>& vertices, const std::vector<int>& indices, const NavBakeParams& params);
  bool isBaked() const;
  const NavBakeStats& lastBake() const { return stats_; }

  // The nearest point of the mesh within `extent` of p; false when there is none.
  bool NearestPoint(const glm::vec3& p, glm::vec3& onMesh, const glm::vec3& extent = {2, 4, 2}) const;
  // A straight-line path from a to b along the mesh (corner points), empty when none.
  std::vector<glm::vec3> FindPath(const glm::vec3& a, const glm::vec3& b) const;
  // The length of the shortest walk from a to b along the mesh, each point looked up within
  // `extent` of it; empty when either has no spot on the mesh or b cannot be reached. Unlike
  // FindPath it searches without a corridor limit, so a long maze is not taken for a dead end
  // (slower: meant for checks of a level, not for every frame).
  std::optional<float> WalkLength(const glm::vec3& a, const glm::vec3& b, const glm::vec3& extent) const;

  void OnPhase(Phase phase) override;
  void OnSceneActivated(Scene& scene) override;

  // Agent plumbing.
  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);

 private:
  friend class NavMeshAgent;
  // The Detour objects behind the mesh (engine/nav/NavDetour.h, private to the engine).
  struct Detour;
  Detour& detour() { return *detour_; }

  void StepCrowd(float dt);

  std::unique_ptr<Detour> detour_;
  std::vector<NavMeshAgent*> agents_;
  NavBakeStats stats_;
};

}  // namespace engine
