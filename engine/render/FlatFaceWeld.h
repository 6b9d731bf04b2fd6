#pragma once
// Flat-shaded meshes come with three corners of their own per triangle, so a software renderer
// runs the vertex shader three times for every triangle. When the lit colour is worked out per
// corner and handed on `flat`, only the triangle's last corner (the provoking vertex, the
// default in desktop GL and the only choice in GL ES) needs its normal and colour; the other two
// only need a position. The welded copy lets those corners share a vertex with any other at the
// same position, and lets triangles of one face share their last corner too, so each vertex is
// shaded about once per triangle instead of three times.
#include <memory>

namespace engine {

class Mesh;

// A copy of mesh for drawing with flat-lit faces: the same triangles, same winding and same
// positions, each one ending on a vertex with that triangle's normal and colour. Only for meshes
// whose faces are uniform (Mesh::facesAreUniform); texture coordinates are not kept.
std::shared_ptr<Mesh> WeldFlatFaces(const Mesh& mesh);

}  // namespace engine
