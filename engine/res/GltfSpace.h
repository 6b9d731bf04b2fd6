#pragma once
// glTF files are right-handed (Y up, a model facing +Z has its left side at +X); the engine's
// space is left-handed (Y up, +Z forward, +X to the right). Everything read from a glTF file
// passes through here on its way in, mirrored in X, so that a model's left stays its left.
// A mirror turns every triangle's winding round, so whoever copies triangles swaps two corners.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GltfSpace {
 public:
  // A position, direction or normal.
  static glm::vec3 Vector(const glm::vec3& v) { return {-v.x, v.y, v.z}; }
  // The same turn seen in the mirror: mirroring X keeps the turn about X and reverses those about
  // Y and Z.
  static glm::quat Rotation(const glm::quat& q) { return {q.w, q.x, -q.y, -q.z}; }
  // A node matrix: S · m · S with S the X mirror, so a chain of them composes like the originals.
  static glm::mat4 Matrix(const glm::mat4& m);
};

}  // namespace engine
