#pragma once
// Navigation internals: writes solid boxes into a Recast heightfield.
//
// Recast rasterizes surfaces, so a closed box made of triangles comes out hollow: the floor under
// a box tall enough to stand in stays walkable, an unreachable island of the mesh inside the box.
// Filling each box's columns instead makes it solid. A box whose axes are the world's (in any
// order) needs no triangles at all: one span per cell column, which is also much cheaper than
// clipping its large faces cell by cell. A turned box keeps its surface triangles, for Recast's
// walkable-slope marking and exact coverage at its edges, and gets its inside filled.
#include "engine/nav/NavBakeInput.h"

struct rcHeightfield;
class rcContext;

namespace engine {

// flagMergeThreshold as Recast's rasterizer takes it (the walkable climb, in cells); slope limit
// in degrees. False when Recast runs out of memory.
bool RasterizeSolidBox(rcContext& context, rcHeightfield& heightfield, const NavSolidBox& box, float walkableSlope,
                       int flagMergeThreshold);

}  // namespace engine
