#include "engine/render/Mesh.h"

namespace engine {

Bounds Mesh::bounds() const {
  if (vertices.empty()) return {};
  Bounds b{vertices[0].position, vertices[0].position};
  for (const MeshVertex& v : vertices) b.Encapsulate(v.position);
  return b;
}

}  // namespace engine
