#pragma once
// Navigation internals: Recast's detail mesh (each polygon's height detail), built on several
// threads. Every polygon's detail depends only on that polygon and the heightfield, so the mesh
// is cut into runs of polygons, each run is built apart, and Recast merges them in order: the
// result is the same mesh a single call makes.
struct rcCompactHeightfield;
struct rcPolyMesh;
struct rcPolyMeshDetail;

namespace engine {

// As rcBuildPolyMeshDetail, on up to `threads` threads (0: as many as the machine has, at most
// eight); small meshes are built on the calling thread. False when Recast fails (out of memory).
bool BuildDetailMesh(const rcPolyMesh& mesh, const rcCompactHeightfield& heightfield, float sampleDistance,
                     float sampleMaxError, rcPolyMeshDetail& detail, unsigned threads = 0);

}  // namespace engine
