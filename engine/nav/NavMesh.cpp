#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/nav/DetailMeshBuilder.h"
#include "engine/nav/NavDetour.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/SolidBoxRasterizer.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace engine {


namespace {

NavSolidBox SolidBoxOf(const BoxCollider& box) {
  NavSolidBox solid;
  solid.center = box.worldCenter();
  solid.axes = glm::mat3_cast(box.transform().rotation());
  solid.halfExtents = box.Shape(box.transform().lossyScale()).halfExtents;
  return solid;
}

void CollectBoxes(const GameObject& at, std::vector<NavSolidBox>& boxes) {
  if (!at.activeInHierarchy()) return;
  for (BoxCollider* box : at.GetComponents<BoxCollider>())
    if (box->isActiveAndEnabled() && !box->isTrigger && !box->canMove()) boxes.push_back(SolidBoxOf(*box));
  for (size_t i = 0; i < at.childCount(); ++i) CollectBoxes(*at.child(i), boxes);
}

// The corners of every box and vertex of every triangle.
void Bounds(const NavBakeInput& input, float* bmin, float* bmax) {
  glm::vec3 min(INFINITY), max(-INFINITY);
  for (const NavSolidBox& b : input.boxes) {
    glm::vec3 half = b.worldHalfExtents();
    min = glm::min(min, b.center - half);
    max = glm::max(max, b.center + half);
  }
  for (size_t i = 0; i + 2 < input.vertices.size(); i += 3) {
    glm::vec3 p(input.vertices[i], input.vertices[i + 1], input.vertices[i + 2]);
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  rcVcopy(bmin, &min.x);
  rcVcopy(bmax, &max.x);
}

struct RecastWork {
  rcContext context{false};
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polys = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~RecastWork() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

rcConfig MakeConfig(const NavBakeParams& p, const float* bmin, const float* bmax) {
  rcConfig cfg{};
  cfg.cs = p.cellSize;
  cfg.ch = p.cellHeight;
  cfg.walkableSlopeAngle = p.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(p.agentHeight / p.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(p.agentMaxClimb / p.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(p.agentRadius / p.cellSize));
  cfg.maxEdgeLen = static_cast<int>(p.edgeMaxLength / p.cellSize);
  cfg.maxSimplificationError = p.edgeMaxError;
  cfg.minRegionArea = static_cast<int>(p.regionMinSize * p.regionMinSize);
  cfg.mergeRegionArea = static_cast<int>(p.regionMergeSize * p.regionMergeSize);
  cfg.maxVertsPerPoly = std::clamp(p.vertsPerPoly, 3, DT_VERTS_PER_POLYGON);
  cfg.detailSampleDist = p.detailSampleDistance < 0.9f ? 0 : p.cellSize * p.detailSampleDistance;
  cfg.detailSampleMaxError = p.cellHeight * p.detailSampleMaxError;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

bool Rasterize(RecastWork& w, const rcConfig& cfg, const NavBakeInput& input) {
  for (const NavSolidBox& box : input.boxes)
    if (!RasterizeSolidBox(w.context, *w.solid, box, cfg.walkableSlopeAngle, cfg.walkableClimb)) return false;
  const std::vector<float>& v = input.vertices;
  const std::vector<int>& t = input.indices;
  if (t.empty()) return true;
  int nverts = static_cast<int>(v.size() / 3), ntris = static_cast<int>(t.size() / 3);
  std::vector<unsigned char> areas(ntris, 0);
  rcMarkWalkableTriangles(&w.context, cfg.walkableSlopeAngle, v.data(), nverts, t.data(), ntris, areas.data());
  return rcRasterizeTriangles(&w.context, v.data(), nverts, t.data(), areas.data(), ntris, *w.solid, cfg.walkableClimb);
}

// Runs Recast from solids and triangles to a detailed polygon mesh; false with a reason on failure.
bool BuildPolyMesh(RecastWork& w, const rcConfig& cfg, const NavBakeInput& input, std::string& why) {
  w.solid = rcAllocHeightfield();
  if (!rcCreateHeightfield(&w.context, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return why = "the heightfield is too large", false;
  if (!Rasterize(w, cfg, input)) return why = "rasterizing failed", false;
  rcFilterLowHangingWalkableObstacles(&w.context, cfg.walkableClimb, *w.solid);
  rcFilterLedgeSpans(&w.context, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
  rcFilterWalkableLowHeightSpans(&w.context, cfg.walkableHeight, *w.solid);
  w.compact = rcAllocCompactHeightfield();
  if (!rcBuildCompactHeightfield(&w.context, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.compact))
    return why = "compacting failed", false;
  rcFreeHeightField(w.solid);
  w.solid = nullptr;
  if (!rcErodeWalkableArea(&w.context, cfg.walkableRadius, *w.compact)) return why = "eroding failed", false;
  if (!rcBuildDistanceField(&w.context, *w.compact)) return why = "distance field failed", false;
  if (!rcBuildRegions(&w.context, *w.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return why = "regions failed", false;
  w.contours = rcAllocContourSet();
  if (!rcBuildContours(&w.context, *w.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.contours))
    return why = "contours failed", false;
  w.polys = rcAllocPolyMesh();
  if (!rcBuildPolyMesh(&w.context, *w.contours, cfg.maxVertsPerPoly, *w.polys)) return why = "polygons failed", false;
  rcFreeContourSet(w.contours);
  w.contours = nullptr;
  w.detail = rcAllocPolyMeshDetail();
  if (!BuildDetailMesh(*w.polys, *w.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.detail))
    return why = "detail mesh failed", false;
  return true;
}

}  // namespace

NavMesh::NavMesh() : detour_(std::make_unique<Detour>()) {}

NavMesh::~NavMesh() {
  for (NavMeshAgent* a : agents_) a->crowdIndex = -1;
}

bool NavMesh::isBaked() const { return detour_->mesh != nullptr; }

NavBakeStats NavMesh::BakeFromScene(const NavBakeParams& params) {
  NavBakeInput input;
  auto& scenes = Engine::current().scenes();
  for (Scene* s : {&scenes.activeScene(), &scenes.persistentScene()})
    for (auto& root : s->roots()) CollectBoxes(*root, input.boxes);
  return Bake(input, params);
}

NavBakeStats NavMesh::Bake(const std::vector<float>& vertices, const std::vector<int>& indices,
                           const NavBakeParams& params) {
  NavBakeInput input;
  input.vertices = vertices;
  input.indices = indices;
  return Bake(input, params);
}

NavBakeStats NavMesh::Bake(const NavBakeInput& input, const NavBakeParams& params) {
  auto started = std::chrono::steady_clock::now();
  stats_ = NavBakeStats{};
  stats_.boxes = static_cast<int>(input.boxes.size());
  stats_.triangles = static_cast<int>(input.indices.size() / 3);
  for (NavMeshAgent* a : agents_) a->crowdIndex = -1;
  detour_->Reset();
  if (input.empty()) return stats_;

  float bmin[3], bmax[3];
  Bounds(input, bmin, bmax);
  rcConfig cfg = MakeConfig(params, bmin, bmax);
  RecastWork work;
  std::string why;
  if (!BuildPolyMesh(work, cfg, input, why)) {
    log::Warn("navigation mesh not built: {}", why);
    return stats_;
  }
  for (int i = 0; i < work.polys->npolys; ++i)
    if (work.polys->areas[i] == RC_WALKABLE_AREA) work.polys->flags[i] = 1;

  dtNavMeshCreateParams create{};
  create.verts = work.polys->verts;
  create.vertCount = work.polys->nverts;
  create.polys = work.polys->polys;
  create.polyAreas = work.polys->areas;
  create.polyFlags = work.polys->flags;
  create.polyCount = work.polys->npolys;
  create.nvp = work.polys->nvp;
  create.detailMeshes = work.detail->meshes;
  create.detailVerts = work.detail->verts;
  create.detailVertsCount = work.detail->nverts;
  create.detailTris = work.detail->tris;
  create.detailTriCount = work.detail->ntris;
  create.walkableHeight = params.agentHeight;
  create.walkableRadius = params.agentRadius;
  create.walkableClimb = params.agentMaxClimb;
  rcVcopy(create.bmin, work.polys->bmin);
  rcVcopy(create.bmax, work.polys->bmax);
  create.cs = cfg.cs;
  create.ch = cfg.ch;
  create.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&create, &data, &size)) {
    log::Warn("navigation mesh not built: no walkable polygons");
    return stats_;
  }
  Detour& d = *detour_;
  d.mesh = dtAllocNavMesh();
  if (dtStatusFailed(d.mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    d.Reset();
    return stats_;
  }
  d.query = dtAllocNavMeshQuery();
  d.query->init(d.mesh, 2048);
  d.crowd = dtAllocCrowd();
  d.crowd->init(kMaxAgents, std::max(params.agentRadius, 0.5f) * 2, d.mesh);
  d.filter.setIncludeFlags(1);

  stats_.ok = true;
  stats_.polygons = work.polys->npolys;
  stats_.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  for (NavMeshAgent* a : agents_) {
    a->crowdIndex = -1;
    AddAgent(*a);
  }
  return stats_;
}

bool NavMesh::NearestPoint(const glm::vec3& p, glm::vec3& onMesh, const glm::vec3& extent) const {
  if (!detour_->query) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  detour_->query->findNearestPoly(&p.x, &extent.x, &detour_->filter, &ref, nearest);
  if (!ref) return false;
  onMesh = {nearest[0], nearest[1], nearest[2]};
  return true;
}

std::vector<glm::vec3> NavMesh::FindPath(const glm::vec3& a, const glm::vec3& b) const {
  std::vector<glm::vec3> out;
  Detour& d = *detour_;
  if (!d.query) return out;
  float extent[3] = {2, 4, 2}, pa[3], pb[3];
  dtPolyRef ra = 0, rb = 0;
  d.query->findNearestPoly(&a.x, extent, &d.filter, &ra, pa);
  d.query->findNearestPoly(&b.x, extent, &d.filter, &rb, pb);
  if (!ra || !rb) return out;
  dtPolyRef polys[256];
  int npolys = 0;
  d.query->findPath(ra, rb, pa, pb, &d.filter, polys, &npolys, 256);
  if (npolys == 0) return out;
  float straight[256 * 3];
  int ncorners = 0;
  d.query->findStraightPath(pa, pb, polys, npolys, straight, nullptr, nullptr, &ncorners, 256);
  for (int i = 0; i < ncorners; ++i) out.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
  return out;
}

std::optional<float> NavMesh::WalkLength(const glm::vec3& a, const glm::vec3& b, const glm::vec3& extent) const {
  constexpr int kMaxCorridor = 1 << 15;
  const Detour& d = *detour_;
  if (!d.query) return std::nullopt;
  dtPolyRef from = 0, to = 0;
  glm::vec3 onA, onB;
  d.query->findNearestPoly(&a.x, &extent.x, &d.filter, &from, &onA.x);
  d.query->findNearestPoly(&b.x, &extent.x, &d.filter, &to, &onB.x);
  if (!from || !to) return std::nullopt;
  std::vector<dtPolyRef> corridor(kMaxCorridor);
  int count = 0;
  dtStatus status = d.query->findPath(from, to, &onA.x, &onB.x, &d.filter, corridor.data(), &count, kMaxCorridor);
  // A search that cannot reach the end stops at the polygon nearest to it.
  if (dtStatusFailed(status) || count == 0 || corridor[count - 1] != to) return std::nullopt;
  std::vector<float> corners(3 * kMaxCorridor);
  int cornerCount = 0;
  d.query->findStraightPath(&onA.x, &onB.x, corridor.data(), count, corners.data(), nullptr, nullptr, &cornerCount,
                            kMaxCorridor);
  float length = 0;
  for (int i = 1; i < cornerCount; ++i)
    length += glm::length(glm::vec3(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]) -
                          glm::vec3(corners[3 * i - 3], corners[3 * i - 2], corners[3 * i - 1]));
  return length;
}

void NavMesh::OnSceneActivated(Scene& scene) {
  NavBakeParams params;
  for (auto& root : scene.roots())
    if (auto* settings = root->GetComponentInChildren<NavMeshSettings>(true)) {
      params = settings->params;
      break;
    }
  BakeFromScene(params);
  log::Info("navigation mesh: {} polygons from {} boxes and {} triangles in {:.1f} ms", stats_.polygons, stats_.boxes,
            stats_.triangles, stats_.milliseconds);
}

void NavMesh::AddAgent(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
  Detour& d = *detour_;
  if (!d.crowd || agent.crowdIndex >= 0) return;
  glm::vec3 at = agent.transform().position(), onMesh;
  if (!NearestPoint(at, onMesh)) return;
  dtCrowdAgentParams p{};
  p.radius = agent.radius;
  p.height = agent.height;
  p.maxAcceleration = agent.acceleration;
  p.maxSpeed = agent.speed;
  p.collisionQueryRange = agent.radius * 12;
  p.pathOptimizationRange = agent.radius * 30;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  p.separationWeight = 2.0f;
  agent.crowdIndex = d.crowd->addAgent(&onMesh.x, &p);
  agent.lastPlaced = onMesh;
  if (agent.crowdIndex >= 0) agent.RequestMove();
}

void NavMesh::RemoveAgent(NavMeshAgent& agent) {
  std::erase(agents_, &agent);
  if (detour_->crowd && agent.crowdIndex >= 0) detour_->crowd->removeAgent(agent.crowdIndex);
  agent.crowdIndex = -1;
}

void NavMesh::OnPhase(Phase phase) {
  if (phase == Phase::Navigation && detour_->crowd) StepCrowd(Time::deltaTime());
}

void NavMesh::StepCrowd(float dt) {
  if (dt <= 0) return;
  // An object moved by something else (a recoil tween) since the last step is put back on the
  // mesh where it now stands.
  for (NavMeshAgent* a : std::vector<NavMeshAgent*>(agents_)) {
    if (a->crowdIndex < 0) continue;
    glm::vec3 now = a->transform().position();
    if (glm::length(now - a->lastPlaced) > 1e-3f) {
      detour_->crowd->removeAgent(a->crowdIndex);
      a->crowdIndex = -1;
      AddAgent(*a);
    }
  }
  detour_->crowd->update(dt, nullptr);
  for (NavMeshAgent* a : std::vector<NavMeshAgent*>(agents_))
    if (a->crowdIndex >= 0) a->AfterCrowdStep(dt);
}

}  // namespace engine
