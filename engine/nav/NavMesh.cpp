/*
 * Bakes a walkable mesh from solid boxes and triangles, answers path queries on it and steps a
 * crowd of agents over it. A bake has NavTileBuilder make the tiles on several threads, joins them
 * into one Detour mesh, then sets up the query and the crowd on that mesh. Until a bake succeeds,
 * queries come back empty and the crowd is not stepped. The agent list outlives each bake:
 * crowdIndex is an agent's slot in the present crowd or -1, so it is cleared when the crowd is
 * freed and assigned again by AddAgent.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavDetour.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavTileBuilder.h"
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

// An inactive object ends the walk for its whole subtree. Triggers and boxes that can move are
// left out, since the mesh stays fixed until the next bake.
void CollectBoxes(const GameObject& at, std::vector<NavSolidBox>& boxes) {
  if (!at.activeInHierarchy()) return;
  for (BoxCollider* box : at.GetComponents<BoxCollider>())
    if (box->isActiveAndEnabled() && !box->isTrigger && !box->canMove()) boxes.push_back(SolidBoxOf(*box));
  for (size_t i = 0; i < at.childCount(); ++i) CollectBoxes(*at.child(i), boxes);
}

// The corners of every box and vertex of every triangle.
void Bounds(const NavBakeInput& input, float* bmin, float* bmax) {
  // Starting inside out lets the first point set both limits, with no special case for it.
  glm::vec3 min(INFINITY), max(-INFINITY);
  for (const NavSolidBox& b : input.boxes) {
    glm::vec3 half = b.worldHalfExtents();
    min = glm::min(min, b.center - half);
    max = glm::max(max, b.center + half);
  }
  // Takes whole triples only: 7 floats give two points and the last float is ignored.
  for (size_t i = 0; i + 2 < input.vertices.size(); i += 3) {
    glm::vec3 p(input.vertices[i], input.vertices[i + 1], input.vertices[i + 2]);
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  rcVcopy(bmin, &min.x);
  rcVcopy(bmax, &max.x);
}

// Search nodes of the mesh's query: a search that needs more ends with the part of the path it found.
constexpr int kQueryNodes = 2048;
constexpr unsigned kMaxBakeThreads = 8;

// Bakes every tile of the grid, several at once; `tiles` runs row by row.
bool BuildTiles(const NavTileBuilder& builder, std::vector<NavTileData>& tiles, std::string& why) {
  const int count = builder.columns() * builder.rows();
  tiles.clear();
  tiles.resize(count);
  // Hands each tile index to exactly one thread, so threads write to different elements of the
  // presized vector and need no lock there.
  std::atomic<int> next{0};
  std::mutex failure;
  auto work = [&] {
    std::string reason;
    for (int i; (i = next++) < count;)
      if (!builder.Build(i % builder.columns(), i / builder.columns(), tiles[i], reason)) {
        std::lock_guard lock(failure);
        why = reason;
        // Moves the counter past the end so that the other threads stop after the tile they are
        // on. If several fail, the last reason written stays.
        next = count;
      }
  };
  // hardware_concurrency may return 0, hence the lower limit of 1. A grid of one tile gets one
  // thread, and then the calling thread does all the work.
  unsigned threads = std::min<unsigned>(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxBakeThreads), count);
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  // Read without the lock because every worker has been joined. An empty reason means success, so
  // Build must give one whenever it fails.
  return why.empty();
}

// The fewest bits that can number count things: 1 needs 0 bits, 5 needs 3 and 8 also needs 3.
int BitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

// A mesh laid out on the builder's grid holding every tile that has floor; the mesh owns the
// tiles' data from here on.
bool AddTiles(const NavTileBuilder& builder, std::vector<NavTileData>& tiles, dtNavMesh*& mesh, std::string& why) {
  int mostPolygons = 0, withFloor = 0;
  for (const NavTileData& tile : tiles) {
    mostPolygons = std::max(mostPolygons, tile.polygons);
    withFloor += tile.data ? 1 : 0;
  }
  if (withFloor == 0) return why = "no walkable polygons", false;
  // A polygon reference keeps 22 bits for the tile and the polygon in it (the rest tells a
  // reused tile apart).
  const int tileBits = BitsFor(static_cast<int>(tiles.size())), polyBits = BitsFor(mostPolygons);
  // With 100 tiles, tileBits is 7, which leaves 15 bits: up to 32768 polygons in a tile.
  if (tileBits + polyBits > 22) return why = "too many polygons in a tile", false;
  dtNavMeshParams layout{};
  std::copy_n(builder.origin(), 3, layout.orig);
  layout.tileWidth = layout.tileHeight = builder.tileWidth();
  layout.maxTiles = 1 << tileBits;
  layout.maxPolys = 1 << (22 - tileBits);
  mesh = dtAllocNavMesh();
  if (!mesh || dtStatusFailed(mesh->init(&layout))) return why = "out of memory", false;
  for (NavTileData& tile : tiles) {
    if (!tile.data) continue;
    // DT_TILE_FREE_DATA makes the mesh free the data, but only once the tile is accepted. On
    // failure the unique_ptr still owns it, so release has to come after this check.
    if (dtStatusFailed(mesh->addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
      return why = "a tile does not fit the mesh", false;
    tile.data.release();
  }
  return true;
}

}  // namespace

NavMesh::NavMesh() : detour_(std::make_unique<Detour>()) {}

NavMesh::~NavMesh() {
  // The crowd is freed with detour_, so agents that live longer must not keep a slot in it.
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

// Replaces the old mesh even when the new bake fails: slots are cleared, then the Detour objects
// freed. Empty input therefore leaves no mesh, and ok stays false.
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
  NavTileBuilder builder(input, params, bmin, bmax);
  std::vector<NavTileData> tiles;
  std::string why;
  // AddTiles runs only if every tile was baked. It can fail with the mesh already allocated, which
  // the Reset below frees.
  if (!BuildTiles(builder, tiles, why) || !AddTiles(builder, tiles, detour_->mesh, why)) {
    log::Warn("navigation mesh not built: {}", why);
    detour_->Reset();
    return stats_;
  }
  Detour& d = *detour_;
  d.query = dtAllocNavMeshQuery();
  d.query->init(d.mesh, kQueryNodes);
  d.crowd = dtAllocCrowd();
  d.crowd->init(kMaxAgents, std::max(params.agentRadius, 0.5f) * 2, d.mesh);
  // Matches the flag NavTileBuilder sets on walkable polygons; Detour's filter turns away a
  // polygon that shares no flag with it.
  d.filter.setIncludeFlags(1);

  stats_.ok = true;
  // The data now belongs to the mesh, but each tile still holds its polygon count.
  for (const NavTileData& tile : tiles) stats_.polygons += tile.polygons;
  stats_.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  // These agents are already listed, so AddAgent does not grow agents_ during the loop. One with
  // no mesh near it stays at -1.
  for (NavMeshAgent* a : agents_) {
    a->crowdIndex = -1;
    AddAgent(*a);
  }
  return stats_;
}

// The extent is the half size of the search box around p. When nothing is found, onMesh is left as
// it was.
bool NavMesh::NearestPoint(const glm::vec3& p, glm::vec3& onMesh, const glm::vec3& extent) const {
  if (!detour_->query) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  detour_->query->findNearestPoly(&p.x, &extent.x, &detour_->filter, &ref, nearest);
  if (!ref) return false;
  onMesh = {nearest[0], nearest[1], nearest[2]};
  return true;
}

// Returns the corners from a to b, each first moved to the nearest mesh point. If b cannot be
// reached, the path leads to the nearest polygon the search found; WalkLength gives no result in
// that case. Polygons and corners are each capped at 256.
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
  // The corridor and corner buffers take 128 KB and 384 KB, so they live on the heap.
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
  // Adds up the straight pieces between neighbouring corners; fewer than two corners give 0.
  for (int i = 1; i < cornerCount; ++i)
    length += glm::length(glm::vec3(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]) -
                          glm::vec3(corners[3 * i - 3], corners[3 * i - 2], corners[3 * i - 1]));
  return length;
}

void NavMesh::OnSceneActivated(Scene& scene) {
  NavBakeParams params;
  for (auto& root : scene.roots())
    if (auto* settings = root->GetComponentInChildren<NavMeshSettings>(true)) {
      // The first root with settings in its hierarchy wins; with none, the default parameters are
      // used.
      params = settings->params;
      break;
    }
  BakeFromScene(params);
  log::Info("navigation mesh: {} polygons from {} boxes and {} triangles in {:.1f} ms", stats_.polygons, stats_.boxes,
            stats_.triangles, stats_.milliseconds);
}

// Can be called again for the same agent: it is listed once and keeps a slot it already has.
// Without a crowd, or with no mesh nearby, it is only listed, and the next successful bake tries
// to place it.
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
  // Both ranges grow with the agent: a radius of 0.5 gives 6 here and 15 for path optimization.
  p.collisionQueryRange = agent.radius * 12;
  p.pathOptimizationRange = agent.radius * 30;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  p.separationWeight = 2.0f;
  agent.crowdIndex = d.crowd->addAgent(&onMesh.x, &p);
  // StepCrowd compares the object's position with this point to notice a move made from outside.
  agent.lastPlaced = onMesh;
  // A new slot has no target, so the agent's move must be requested again. The index is negative
  // when the crowd is full.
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
  // With no time passed, such as in a pause, agents are neither put back nor moved.
  if (dt <= 0) return;
  // An object moved by something else (a recoil tween) since the last step is put back on the
  // mesh where it now stands.
  for (NavMeshAgent* a : std::vector<NavMeshAgent*>(agents_)) {
    if (a->crowdIndex < 0) continue;
    glm::vec3 now = a->transform().position();
    if (glm::length(now - a->lastPlaced) > 1e-3f) {
      detour_->crowd->removeAgent(a->crowdIndex);
      // AddAgent returns early for an agent that has a slot, so the index is cleared first. If
      // there is no mesh where the object now stands, it stays out of the crowd.
      a->crowdIndex = -1;
      AddAgent(*a);
    }
  }
  detour_->crowd->update(dt, nullptr);
  // Loops over a copy, so a callback that adds or removes agents does not invalidate the
  // iteration.
  for (NavMeshAgent* a : std::vector<NavMeshAgent*>(agents_))
    if (a->crowdIndex >= 0) a->AfterCrowdStep(dt);
}

}  // namespace engine
