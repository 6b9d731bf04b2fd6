/*
 * Computes bounds, face uniformity, detail levels and a welded copy on first request and keeps
 * each until version_ changes. Each cache remembers its own version, so edits to the vertices or
 * indices show up only once version_ differs.
 */
#include "engine/render/Mesh.h"

#include "engine/render/FlatFaceWeld.h"
#include "engine/render/HiddenFaces.h"

namespace engine {

Bounds Mesh::bounds() const {
  if (boundsVersion_ == version_) return bounds_;
  bounds_ = {};
  if (!vertices.empty()) {
    bounds_ = {vertices[0].position, vertices[0].position};
    for (const MeshVertex& v : vertices) bounds_.Encapsulate(v.position);
  }
  boundsVersion_ = version_;
  return bounds_;
}

bool Mesh::facesAreUniform() const {
  if (uniformVersion_ == version_) return facesAreUniform_;
  // Holds until a corner differs from its triangle's first in normal or colour; an empty mesh
  // counts as uniform.
  facesAreUniform_ = true;
  for (size_t t = 0; t + 2 < indices.size() && facesAreUniform_; t += 3) {
    const MeshVertex& a = vertices[indices[t]];
    for (size_t c = 1; c < 3; ++c) {
      const MeshVertex& b = vertices[indices[t + c]];
      if (b.normal != a.normal || b.color != a.color) facesAreUniform_ = false;
    }
  }
  uniformVersion_ = version_;
  return facesAreUniform_;
}

const std::vector<MeshDetailLevel>& Mesh::detailLevels() const {
  if (detailVersion_ != version_) {
    detailLevels_ = BuildDetailLevels(*this);
    detailVersion_ = version_;
  }
  return detailLevels_;
}

Mesh& Mesh::flatWelded() const {
  if (weldVersion_ != version_ || !flatWelded_) {
    // Hidden triangles go first, so the weld works only on those that remain.
    flatWelded_ = WeldFlatFaces(*WithoutHiddenFaces(*this));
    weldVersion_ = version_;
  }
  return *flatWelded_;
}

}  // namespace engine
