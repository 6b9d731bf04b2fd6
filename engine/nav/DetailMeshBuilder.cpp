#include "engine/nav/DetailMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <Recast.h>

namespace engine {
namespace {

// Below this many polygons a mesh is built in one go: threads would cost more than they save.
constexpr int kPolygonsPerThread = 64;
constexpr unsigned kMaxThreads = 8;

// A run of the mesh's polygons, sharing its vertices; it owns none of the arrays it points into.
struct PolygonRun {
  rcPolyMesh* mesh = rcAllocPolyMesh();
  PolygonRun(const rcPolyMesh& whole, int first, int count) {
    rcPolyMesh& m = *mesh;
    m.verts = whole.verts;
    m.nverts = whole.nverts;
    m.polys = whole.polys + first * 2 * whole.nvp;
    m.regs = whole.regs + first;
    m.flags = whole.flags + first;
    m.areas = whole.areas + first;
    m.npolys = m.maxpolys = count;
    m.nvp = whole.nvp;
    rcVcopy(m.bmin, whole.bmin);
    rcVcopy(m.bmax, whole.bmax);
    m.cs = whole.cs;
    m.ch = whole.ch;
    m.borderSize = whole.borderSize;
    m.maxEdgeError = whole.maxEdgeError;
  }
  ~PolygonRun() {
    *mesh = {};  // borrowed arrays: the mesh must not free them
    rcFreePolyMesh(mesh);
  }
  PolygonRun(const PolygonRun&) = delete;
  PolygonRun& operator=(const PolygonRun&) = delete;
};

}  // namespace

bool BuildDetailMesh(const rcPolyMesh& mesh, const rcCompactHeightfield& heightfield, float sampleDistance,
                     float sampleMaxError, rcPolyMeshDetail& detail, unsigned threads) {
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  threads = std::min<unsigned>(threads, std::max(1, mesh.npolys / kPolygonsPerThread));
  rcContext context(false);
  if (threads <= 1) return rcBuildPolyMeshDetail(&context, mesh, heightfield, sampleDistance, sampleMaxError, detail);

  // More runs than threads, taken in turn, so that a thread with large polygons does not hold up
  // the rest.
  int runs = static_cast<int>(threads) * 4;
  std::vector<rcPolyMeshDetail*> parts(runs, nullptr);
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    rcContext own(false);
    for (int r; (r = next++) < runs;) {
      int first = mesh.npolys * r / runs, last = mesh.npolys * (r + 1) / runs;
      PolygonRun run(mesh, first, last - first);
      parts[r] = rcAllocPolyMeshDetail();
      if (!parts[r] || !rcBuildPolyMeshDetail(&own, *run.mesh, heightfield, sampleDistance, sampleMaxError, *parts[r]))
        failed = true;
    }
  };
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();

  bool ok = !failed && rcMergePolyMeshDetails(&context, parts.data(), runs, detail);
  for (rcPolyMeshDetail* part : parts) rcFreePolyMeshDetail(part);
  return ok;
}

}  // namespace engine
