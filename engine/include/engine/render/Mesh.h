#pragma once
// Triangles in memory and, once drawn, on the render device. Colours are linear RGBA bytes.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DeviceResource.h"
#include "engine/render/MeshDetail.h"

namespace engine {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::u8vec4 color{255};
  glm::vec2 uv{0.0f};
};

struct Bounds {
  glm::vec3 min{0.0f}, max{0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  float radius() const { return glm::length(max - min) * 0.5f; }
  void Encapsulate(const glm::vec3& p) { min = glm::min(min, p), max = glm::max(max, p); }
};

class Mesh : public DeviceResource {
 public:
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles

  // Cached per version: the renderer asks for every part every frame. Call Touch() after editing.
  Bounds bounds() const;
  // True when every triangle has one normal and one colour at all three corners (flat shading),
  // so its lit colour is the same all over it. Cached per version.
  bool facesAreUniform() const;
  // Coarser copies for drawing far away (see MeshDetail.h), made on first use, per version.
  const std::vector<MeshDetailLevel>& detailLevels() const;
  // The copy drawn when faces are lit per corner, without the faces hidden inside its own solids
  // (see FlatFaceWeld.h, HiddenFaces.h); only for uniform faces. Made on first use, per version.
  Mesh& flatWelded() const;
  // That copy if a device has made it for this version, else null (for counting what is drawn).
  const Mesh* flatWeldedIfMade() const { return weldVersion_ == version_ ? flatWelded_.get() : nullptr; }
  void Touch() { ++version_; }
  std::uint64_t version() const { return version_; }

 private:
  std::uint64_t version_ = 1;
  mutable std::uint64_t boundsVersion_ = 0;
  mutable Bounds bounds_;
  mutable std::uint64_t detailVersion_ = 0;
  mutable std::uint64_t uniformVersion_ = 0;
  mutable bool facesAreUniform_ = false;
  mutable std::vector<MeshDetailLevel> detailLevels_;
  mutable std::uint64_t weldVersion_ = 0;
  mutable std::shared_ptr<Mesh> flatWelded_;
};

}  // namespace engine
