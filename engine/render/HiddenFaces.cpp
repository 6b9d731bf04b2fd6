#include "engine/render/HiddenFaces.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Solids with more faces than this are not tried as hiding places: the boxes, balls and
// cylinders that things are built of have far fewer, and the test is faces × triangles.
constexpr size_t kMaxSolidTriangles = 256;
// Corners must lie this far (in model units) inside every face: a corner on the surface, or a
// triangle crossing it, stays.
constexpr float kInside = 1e-4f;
// Beyond this many triangle-against-solid tests the mesh is left as it is (a load-time cost).
constexpr size_t kMaxTests = 4'000'000;

using PositionKey = std::tuple<float, float, float>;
PositionKey KeyOf(const glm::vec3& p) { return {p.x, p.y, p.z}; }

struct Pieces {
  std::vector<std::uint32_t> ofTriangle;
  std::vector<std::vector<std::uint32_t>> triangles;  // of each piece
};

Pieces FindPieces(const Mesh& mesh) {
  const size_t triangleCount = mesh.indices.size() / 3;
  std::vector<std::uint32_t> parent(triangleCount);
  std::iota(parent.begin(), parent.end(), 0u);
  auto find = [&](std::uint32_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  std::map<PositionKey, std::uint32_t> firstAt;
  for (std::uint32_t t = 0; t < triangleCount; ++t)
    for (int c = 0; c < 3; ++c) {
      auto [it, added] = firstAt.emplace(KeyOf(mesh.vertices[mesh.indices[t * 3 + c]].position), t);
      if (!added) parent[find(t)] = find(it->second);
    }
  Pieces pieces;
  pieces.ofTriangle.resize(triangleCount);
  std::unordered_map<std::uint32_t, std::uint32_t> numberOfRoot;
  for (std::uint32_t t = 0; t < triangleCount; ++t) {
    auto [it, added] = numberOfRoot.emplace(find(t), std::uint32_t(pieces.triangles.size()));
    if (added) pieces.triangles.emplace_back();
    pieces.ofTriangle[t] = it->second;
    pieces.triangles[it->second].push_back(t);
  }
  return pieces;
}

struct Plane {
  glm::vec3 normal;  // outwards
  float offset;
  float Distance(const glm::vec3& p) const { return glm::dot(normal, p) - offset; }
};

struct Solid {
  std::vector<Plane> planes;
  Bounds box;
};

// The outward face planes of a piece that is closed (every edge shared by exactly two of its
// triangles) and convex (every corner on or behind every face); empty otherwise.
std::vector<Plane> SolidPlanes(const Mesh& mesh, const std::vector<std::uint32_t>& triangles) {
  if (triangles.size() < 4 || triangles.size() > kMaxSolidTriangles) return {};
  auto corner = [&](std::uint32_t t, int c) -> const glm::vec3& { return mesh.vertices[mesh.indices[t * 3 + c]].position; };
  std::map<std::pair<PositionKey, PositionKey>, int> edges;
  std::vector<Plane> planes;
  for (std::uint32_t t : triangles) {
    for (int c = 0; c < 3; ++c) {
      PositionKey a = KeyOf(corner(t, c)), b = KeyOf(corner(t, (c + 1) % 3));
      ++edges[std::minmax(a, b)];
    }
    glm::vec3 n = glm::cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0));
    const float length = glm::length(n);
    if (length < 1e-12f) continue;
    n /= length;
    if (glm::dot(n, mesh.vertices[mesh.indices[t * 3]].normal) < 0) n = -n;
    planes.push_back({n, glm::dot(n, corner(t, 0))});
  }
  for (const auto& [edge, count] : edges)
    if (count != 2) return {};
  for (const Plane& p : planes)
    for (std::uint32_t t : triangles)
      for (int c = 0; c < 3; ++c)
        if (p.Distance(corner(t, c)) > kInside) return {};
  return planes;
}

bool Inside(const Solid& solid, const glm::vec3& p) {
  if (glm::any(glm::lessThan(p, solid.box.min)) || glm::any(glm::greaterThan(p, solid.box.max))) return false;
  for (const Plane& plane : solid.planes)
    if (plane.Distance(p) > -kInside) return false;
  return true;
}

}  // namespace

std::shared_ptr<Mesh> WithoutHiddenFaces(const Mesh& mesh) {
  auto out = std::make_shared<Mesh>();
  out->vertices = mesh.vertices;
  const Pieces pieces = FindPieces(mesh);
  std::vector<std::pair<std::uint32_t, Solid>> solids;
  for (std::uint32_t p = 0; p < pieces.triangles.size(); ++p) {
    Solid solid{SolidPlanes(mesh, pieces.triangles[p]), {}};
    if (solid.planes.empty()) continue;
    const std::uint32_t first = pieces.triangles[p][0] * 3;
    solid.box = {mesh.vertices[mesh.indices[first]].position, mesh.vertices[mesh.indices[first]].position};
    for (std::uint32_t t : pieces.triangles[p])
      for (int c = 0; c < 3; ++c) solid.box.Encapsulate(mesh.vertices[mesh.indices[t * 3 + c]].position);
    solids.emplace_back(p, std::move(solid));
  }
  if (solids.size() * (mesh.indices.size() / 3) > kMaxTests) solids.clear();
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    bool hidden = false;
    for (size_t s = 0; s < solids.size() && !hidden; ++s) {
      if (solids[s].first == pieces.ofTriangle[t / 3]) continue;
      const Solid& solid = solids[s].second;
      hidden = Inside(solid, mesh.vertices[mesh.indices[t]].position) &&
               Inside(solid, mesh.vertices[mesh.indices[t + 1]].position) &&
               Inside(solid, mesh.vertices[mesh.indices[t + 2]].position);
    }
    if (!hidden) out->indices.insert(out->indices.end(), &mesh.indices[t], &mesh.indices[t] + 3);
  }
  return out;
}

}  // namespace engine
