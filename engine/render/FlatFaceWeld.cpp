#include "engine/render/FlatFaceWeld.h"

#include <cstring>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Bitwise equality: two corners may only share a vertex when the rasterizer sees the very same
// numbers, or neighbouring triangles could open hairline cracks.
struct PositionKey {
  std::uint32_t x, y, z;
  bool operator==(const PositionKey&) const = default;
};
struct CornerKey {
  PositionKey position;
  std::uint32_t nx, ny, nz, color;
  bool operator==(const CornerKey&) const = default;
};

// (memcpy rather than std::bit_cast: the web toolchain's C++ library does not have it yet.)
std::uint32_t Bits(float f) {
  std::uint32_t bits = 0;
  if (f != 0.0f) std::memcpy(&bits, &f, sizeof bits);
  return bits;
}
PositionKey KeyOf(const glm::vec3& p) { return {Bits(p.x), Bits(p.y), Bits(p.z)}; }
CornerKey KeyOf(const MeshVertex& v) {
  std::uint32_t color = 0;
  std::memcpy(&color, &v.color, sizeof color);
  return {KeyOf(v.position), Bits(v.normal.x), Bits(v.normal.y), Bits(v.normal.z), color};
}

size_t Mix(size_t h, std::uint32_t v) { return (h ^ v) * 0x100000001b3ull; }
struct PositionHash {
  size_t operator()(const PositionKey& k) const { return Mix(Mix(Mix(0xcbf29ce484222325ull, k.x), k.y), k.z); }
};
struct CornerHash {
  size_t operator()(const CornerKey& k) const {
    return Mix(Mix(Mix(Mix(PositionHash()(k.position), k.nx), k.ny), k.nz), k.color);
  }
};

class Welder {
 public:
  explicit Welder(const Mesh& source) : source_(source), out_(std::make_shared<Mesh>()) {}

  std::shared_ptr<Mesh> Run() {
    for (size_t t = 0; t + 2 < source_.indices.size(); t += 3) AddTriangle(&source_.indices[t]);
    return std::move(out_);
  }

 private:
  // The triangle's colour comes from any of its corners (they are all alike); the corner that
  // already has a vertex with it becomes the last one, or a new vertex is made at the first.
  void AddTriangle(const std::uint32_t* corners) {
    const MeshVertex& face = source_.vertices[corners[0]];
    int last = 0;
    std::uint32_t lastVertex = UINT32_MAX;
    for (int c = 0; c < 3 && lastVertex == UINT32_MAX; ++c) {
      MeshVertex lit = face;
      lit.position = source_.vertices[corners[c]].position;
      auto it = withFace_.find(KeyOf(lit));
      if (it != withFace_.end()) last = c, lastVertex = it->second;
    }
    if (lastVertex == UINT32_MAX) {
      MeshVertex lit = face;
      lit.position = source_.vertices[corners[0]].position;
      lastVertex = Add(lit);
    }
    // Rotating the corners keeps the winding.
    const std::uint32_t first = AtPosition(source_.vertices[corners[(last + 1) % 3]], face);
    const std::uint32_t second = AtPosition(source_.vertices[corners[(last + 2) % 3]], face);
    out_->indices.insert(out_->indices.end(), {first, second, lastVertex});
  }

  // Any vertex at the corner's position; a new one gets the face's colour so a later triangle of
  // the same face can end on it.
  std::uint32_t AtPosition(const MeshVertex& corner, const MeshVertex& face) {
    auto it = atPosition_.find(KeyOf(corner.position));
    if (it != atPosition_.end()) return it->second;
    MeshVertex lit = face;
    lit.position = corner.position;
    return Add(lit);
  }

  std::uint32_t Add(MeshVertex v) {
    v.uv = glm::vec2(0.0f);
    const auto index = std::uint32_t(out_->vertices.size());
    out_->vertices.push_back(v);
    withFace_.emplace(KeyOf(v), index);
    // The latest vertex at a position is the one most likely still in the renderer's cache.
    atPosition_.insert_or_assign(KeyOf(v.position), index);
    return index;
  }

  const Mesh& source_;
  std::shared_ptr<Mesh> out_;
  std::unordered_map<CornerKey, std::uint32_t, CornerHash> withFace_;
  std::unordered_map<PositionKey, std::uint32_t, PositionHash> atPosition_;
};

}  // namespace

std::shared_ptr<Mesh> WeldFlatFaces(const Mesh& mesh) { return Welder(mesh).Run(); }

}  // namespace engine
