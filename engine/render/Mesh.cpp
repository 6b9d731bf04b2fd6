/*
 * Measures a mesh's box on demand and keeps it until the version changes.
 */
#include "engine/render/Mesh.h"

namespace engine {

Bounds Mesh::bounds() const {
  if (boundsVersion_ == version_) return bounds_;
  bounds_ = {};
  if (!vertices.empty()) {
    // Starting from a vertex keeps the origin out of the box.
    bounds_ = {vertices[0].position, vertices[0].position};
    for (const MeshVertex& v : vertices) bounds_.Encapsulate(v.position);
  }
  boundsVersion_ = version_;
  return bounds_;
}

}  // namespace engine
