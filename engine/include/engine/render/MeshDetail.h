#pragma once
// Coarser copies of a mesh for drawing it far away. A mesh built of many small solid pieces (the
// blossoms and round tops on a hedge, the studs on a crate) spends most of its triangles on
// pieces that cover less than a pixel beyond a few dozen metres. A piece is a set of triangles
// joined through shared corner positions (flat-shaded faces share positions, not vertices); each
// coarser level leaves out the pieces below a radius, and is worth drawing from the distance at
// which those pieces shrink under a pixel.
#include <memory>
#include <vector>

namespace engine {

class Mesh;

struct MeshDetailLevel {
  std::shared_ptr<Mesh> mesh;
  float droppedRadius = 0.0f;  // of the largest piece this level leaves out (half its box's diagonal)
};

// Coarser levels, each with fewer triangles than the one before (empty when no level would drop
// at least a quarter of the triangles). Pieces are left out at radii relative to the whole mesh's.
std::vector<MeshDetailLevel> BuildDetailLevels(const Mesh& mesh);

// The index into levels of the coarsest level that still shows every piece that covers at
// least a pixel at distance, or -1 for the full mesh. pixelsPerUnitAtOne is the height in pixels
// that one unit at distance 1 covers (screen height / (2 tan(fov / 2))).
int ChooseDetailLevel(const std::vector<MeshDetailLevel>& levels, float distance, float pixelsPerUnitAtOne);

// The mesh to draw for a copy of mesh scaled by scale at distance: a coarser level of it once its
// small pieces are under a pixel, else mesh itself. The levels are only made for meshes that are
// ever drawn that far away.
Mesh& MeshForDistance(Mesh& mesh, float distance, float scale, float pixelsPerUnitAtOne);

}  // namespace engine
