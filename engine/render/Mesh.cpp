#include "engine/render/Mesh.h"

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

const std::vector<MeshDetailLevel>& Mesh::detailLevels() const {
  if (detailVersion_ != version_) {
    detailLevels_ = BuildDetailLevels(*this);
    detailVersion_ = version_;
  }
  return detailLevels_;
}

}  // namespace engine
