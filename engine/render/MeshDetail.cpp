#include "engine/render/MeshDetail.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Relative to the mesh's radius: the pieces each coarser level leaves out are below these.
constexpr float kPieceRadiusSteps[] = {0.06f, 0.16f};
// A level is only kept when it leaves out at least this share of the previous level's triangles.
constexpr float kWorthwhileCut = 0.25f;
// A piece smaller than this on screen (radius, pixels: a dot two pixels across) is not missed.
constexpr float kInvisiblePixels = 1.0f;
// A piece at the finest cut that covers more than this on screen rules out every coarser level.
constexpr float kNoLevelPixels = 8.0f;

class PieceSets {
 public:
  explicit PieceSets(size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0u); }
  std::uint32_t Find(std::uint32_t i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  void Join(std::uint32_t a, std::uint32_t b) { parent_[Find(a)] = Find(b); }

 private:
  std::vector<std::uint32_t> parent_;
};

// Vertices at the same position (to a thousandth of a unit) belong to the same piece.
struct PositionKey {
  std::int64_t x, y, z;
  bool operator==(const PositionKey&) const = default;
};
struct PositionHash {
  size_t operator()(const PositionKey& k) const {
    return size_t(k.x * 73856093) ^ size_t(k.y * 19349663) ^ size_t(k.z * 83492791);
  }
};

PositionKey KeyOf(const glm::vec3& p) {
  return {std::llround(p.x * 1000.0), std::llround(p.y * 1000.0), std::llround(p.z * 1000.0)};
}

// The radius of each vertex's piece (half the diagonal of the piece's box).
std::vector<float> PieceRadii(const Mesh& mesh) {
  const size_t n = mesh.vertices.size();
  PieceSets sets(n);
  std::unordered_map<PositionKey, std::uint32_t, PositionHash> first;
  for (std::uint32_t v = 0; v < n; ++v) {
    auto [it, added] = first.emplace(KeyOf(mesh.vertices[v].position), v);
    if (!added) sets.Join(v, it->second);
  }
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    sets.Join(mesh.indices[t], mesh.indices[t + 1]);
    sets.Join(mesh.indices[t], mesh.indices[t + 2]);
  }
  std::unordered_map<std::uint32_t, Bounds> boxes;
  for (std::uint32_t v = 0; v < n; ++v) {
    const glm::vec3& p = mesh.vertices[v].position;
    auto [it, added] = boxes.emplace(sets.Find(v), Bounds{p, p});
    if (!added) it->second.Encapsulate(p);
  }
  std::vector<float> radii(n);
  for (std::uint32_t v = 0; v < n; ++v) radii[v] = boxes[sets.Find(v)].radius();
  return radii;
}

// droppedRadius becomes the radius of the largest piece left out.
std::shared_ptr<Mesh> WithoutPiecesBelow(const Mesh& mesh, const std::vector<float>& radii, float minRadius,
                                         float& droppedRadius) {
  auto coarse = std::make_shared<Mesh>();
  droppedRadius = 0.0f;
  std::vector<std::uint32_t> remap(mesh.vertices.size(), UINT32_MAX);
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    if (radii[mesh.indices[t]] < minRadius) {
      droppedRadius = std::max(droppedRadius, radii[mesh.indices[t]]);
      continue;
    }
    for (size_t c = 0; c < 3; ++c) {
      std::uint32_t v = mesh.indices[t + c];
      if (remap[v] == UINT32_MAX) {
        remap[v] = std::uint32_t(coarse->vertices.size());
        coarse->vertices.push_back(mesh.vertices[v]);
      }
      coarse->indices.push_back(remap[v]);
    }
  }
  return coarse;
}

}  // namespace

std::vector<MeshDetailLevel> BuildDetailLevels(const Mesh& mesh) {
  std::vector<MeshDetailLevel> levels;
  if (mesh.indices.size() < 3) return levels;
  const std::vector<float> radii = PieceRadii(mesh);
  const float meshRadius = mesh.bounds().radius();
  size_t previousTriangles = mesh.indices.size() / 3;
  for (float step : kPieceRadiusSteps) {
    float droppedRadius = 0.0f;
    std::shared_ptr<Mesh> coarse = WithoutPiecesBelow(mesh, radii, meshRadius * step, droppedRadius);
    const size_t triangles = coarse->indices.size() / 3;
    // A level that leaves nothing (every piece small) would make the thing vanish.
    if (triangles == 0) break;
    if (float(triangles) > float(previousTriangles) * (1.0f - kWorthwhileCut)) continue;
    levels.push_back({std::move(coarse), droppedRadius});
    previousTriangles = triangles;
  }
  return levels;
}

int ChooseDetailLevel(const std::vector<MeshDetailLevel>& levels, float distance, float pixelsPerUnitAtOne) {
  int chosen = -1;
  for (size_t i = 0; i < levels.size(); ++i) {
    const float pixels = levels[i].droppedRadius * pixelsPerUnitAtOne / std::max(distance, 1e-3f);
    if (pixels >= kInvisiblePixels) break;
    chosen = int(i);
  }
  return chosen;
}

Mesh& MeshForDistance(Mesh& mesh, float distance, float scale, float pixelsPerUnitAtOne) {
  const float scaledDistance = distance / std::max(scale, 1e-6f);
  // Every piece a level leaves out is below the finest cut; near enough that such a piece would
  // still be many pixels, no level can be chosen, and the levels of meshes only ever seen close up
  // are never made.
  const float finestCut = mesh.bounds().radius() * kPieceRadiusSteps[0];
  if (finestCut * pixelsPerUnitAtOne >= kNoLevelPixels * scaledDistance) return mesh;
  const std::vector<MeshDetailLevel>& levels = mesh.detailLevels();
  const int level = ChooseDetailLevel(levels, scaledDistance, pixelsPerUnitAtOne);
  return level < 0 ? mesh : *levels[size_t(level)].mesh;
}

}  // namespace engine
