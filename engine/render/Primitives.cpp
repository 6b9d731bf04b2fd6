/*
 * Generates the vertices and indices of three shapes in code and wraps each in a Model of one
 * node, one part and one material. The first call to Primitive builds all of them into a static
 * map; later calls only look names up there. Every shape winds its triangles counter-clockwise as
 * seen from the side its normals face, so a new shape needs the same order to match.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/render/Model.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSphereRings = 12;
constexpr int kSphereSegments = 20;
constexpr float kPlaneSize = 10.0f;

void AddVertex(Mesh& mesh, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
  mesh.vertices.push_back({p, n, glm::u8vec4(255), uv});
}

std::shared_ptr<Mesh> Sphere() {
  auto mesh = std::make_shared<Mesh>();
  // Both loops run one step past the count. The last segment repeats the first one's positions
  // with u = 1 instead of 0, so the texture doesn't run backwards across the seam. That makes 13 ×
  // 21 = 273 vertices.
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    float v = float(ring) / kSphereRings, theta = v * kPi;
    for (int seg = 0; seg <= kSphereSegments; ++seg) {
      float u = float(seg) / kSphereSegments, phi = u * 2.0f * kPi;
      glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      AddVertex(*mesh, n * 0.5f, n, {u, v});
    }
  }
  const std::uint32_t row = kSphereSegments + 1;
  for (std::uint32_t ring = 0; ring < kSphereRings; ++ring)
    for (std::uint32_t seg = 0; seg < kSphereSegments; ++seg) {
      // a lies on this ring and b directly below it on the next: ring 1, seg 0 gives a = 21 and b
      // = 42.
      std::uint32_t a = ring * row + seg, b = a + row;
      for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) mesh->indices.push_back(i);
    }
  return mesh;
}

std::shared_ptr<Mesh> Cube() {
  auto mesh = std::make_shared<Mesh>();
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // a must not be parallel to n, or the cross product would be zero. With this choice a × b = n,
    // which keeps the corners counter-clockwise on every face.
    glm::vec3 a = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::vec3 b = glm::cross(n, a);
    auto base = std::uint32_t(mesh->vertices.size());
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& c : corners) AddVertex(*mesh, 0.5f * (n + a * c.x + b * c.y), n, (c + 1.0f) * 0.5f);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
  }
  return mesh;
}

std::shared_ptr<Mesh> Plane() {
  auto mesh = std::make_shared<Mesh>();
  float h = kPlaneSize * 0.5f;
  const glm::vec3 up(0, 1, 0);
  AddVertex(*mesh, {-h, 0, -h}, up, {0, 0});
  AddVertex(*mesh, {h, 0, -h}, up, {1, 0});
  AddVertex(*mesh, {h, 0, h}, up, {1, 1});
  AddVertex(*mesh, {-h, 0, h}, up, {0, 1});
  mesh->indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

std::shared_ptr<Model> MakePrimitive(std::string_view name) {
  std::shared_ptr<Mesh> mesh = name == "Sphere" ? Sphere() : name == "Cube" ? Cube() : name == "Plane" ? Plane() : nullptr;
  if (!mesh) return nullptr;
  auto model = std::make_shared<Model>();
  Material material;
  material.name = std::string(name);
  model->materials.push_back(material);
  ModelNode node;
  node.name = node.path = std::string(name);
  // The 0 is an index into model->materials, so it means the material pushed above.
  node.parts.push_back({mesh, 0});
  model->nodes.push_back(node);
  model->ComputeBounds();
  return model;
}

}  // namespace

std::shared_ptr<const Model> Primitive(std::string_view name) {
  static const std::map<std::string, std::shared_ptr<const Model>, std::less<>> shapes = [] {
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> made;
    for (const char* shape : {"Sphere", "Cube", "Plane"}) made.emplace(shape, MakePrimitive(shape));
    return made;
  }();
  auto it = shapes.find(name);
  return it == shapes.end() ? nullptr : it->second;
}

}  // namespace engine
