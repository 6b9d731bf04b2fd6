/*
 * Loads a binary glTF file into flat lists of nodes, triangles and animation tracks, then produces
 * world-space triangles for a clip and time. The constructor copies what it needs, so the tinygltf
 * model is gone once it returns. Triangles asks PosedNodes for a posed copy of the nodes, combines
 * the transforms along each parent chain and applies them to the local triangles. The loaded state
 * is not changed by posing, so clips and times can be requested in any order.
 */
#include "PreviewScene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <functional>
#include <stdexcept>

namespace modelgen {
namespace {

// Reads accessor element i as up to four floats, normalising integer components.
glm::vec4 ReadElement(const tinygltf::Model& gltf, const tinygltf::Accessor& accessor, std::size_t i) {
  const tinygltf::BufferView& view = gltf.bufferViews.at(static_cast<std::size_t>(accessor.bufferView));
  const tinygltf::Buffer& buffer = gltf.buffers.at(static_cast<std::size_t>(view.buffer));
  const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
  const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
  // A stride of 0 means the elements are packed: three floats then follow each other every 12
  // bytes.
  const std::size_t stride = view.byteStride ? view.byteStride : static_cast<std::size_t>(components * componentSize);
  const std::uint8_t* at = buffer.data.data() + view.byteOffset + accessor.byteOffset + stride * i;
  // Components the accessor lacks keep these values, so an RGB colour gets an alpha of 1.
  glm::vec4 out(0.0f, 0.0f, 0.0f, 1.0f);
  for (int c = 0; c < components && c < 4; ++c) {
    const std::uint8_t* p = at + c * componentSize;
    switch (accessor.componentType) {
      // memcpy is used because the bytes need not be aligned for the target type.
      case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&out[c], p, 4); break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: out[c] = accessor.normalized ? *p / 255.0f : *p; break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        out[c] = accessor.normalized ? v / 65535.0f : v;
        break;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        out[c] = static_cast<float>(v);
        break;
      }
      default: throw std::runtime_error("unsupported accessor component type");
    }
  }
  return out;
}

// Everything becomes floats, vertex indices included; a float holds whole numbers exactly up to
// 16,777,216.
std::vector<glm::vec4> ReadAll(const tinygltf::Model& gltf, int accessorIndex) {
  const tinygltf::Accessor& accessor = gltf.accessors.at(static_cast<std::size_t>(accessorIndex));
  std::vector<glm::vec4> out;
  for (std::size_t i = 0; i < accessor.count; ++i) out.push_back(ReadElement(gltf, accessor, i));
  return out;
}

// Holds the first value before the track and the last one after it, and needs at least one key.
// Between keys, vectors are mixed linearly and rotations by slerp, which keeps them unit length.
glm::vec4 Sample(const std::vector<float>& times, const std::vector<glm::vec4>& values, float t, bool isRotation) {
  if (t <= times.front()) return values.front();
  for (std::size_t i = 0; i + 1 < times.size(); ++i) {
    if (t <= times[i + 1]) {
      // Here t is greater than times[i], or an earlier return would have been taken, so the
      // divisor is positive. With keys at 0, 1 and 2, t = 1.25 picks the second segment and x =
      // 0.25.
      const float x = (t - times[i]) / (times[i + 1] - times[i]);
      if (!isRotation) return glm::mix(values[i], values[i + 1], x);
      // glm's constructor takes w first, while glTF stores x, y, z, w.
      const glm::quat a(values[i].w, values[i].x, values[i].y, values[i].z);
      const glm::quat b(values[i + 1].w, values[i + 1].x, values[i + 1].y, values[i + 1].z);
      const glm::quat q = glm::slerp(a, b, x);
      return {q.x, q.y, q.z, q.w};
    }
  }
  return values.back();
}

}  // namespace

// Node indices are kept as in the file, because parent links and animation tracks refer to them.
PreviewScene::PreviewScene(const std::filesystem::path& file) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model gltf;
  std::string error, warning;
  if (!loader.LoadBinaryFromFile(&gltf, &error, &warning, file.string()))
    throw std::runtime_error("cannot read " + file.string() + ": " + error);
  // Sized before the loop, since a node may list a child that comes later and that child's parent
  // is set right away.
  nodes_.resize(gltf.nodes.size());
  for (std::size_t i = 0; i < gltf.nodes.size(); ++i) {
    const tinygltf::Node& source = gltf.nodes[i];
    Node& node = nodes_[i];
    if (source.translation.size() == 3) node.translation = {source.translation[0], source.translation[1], source.translation[2]};
    if (source.rotation.size() == 4) node.rotation = glm::quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]), static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2]));
    if (source.scale.size() == 3) node.scale = {source.scale[0], source.scale[1], source.scale[2]};
    for (int child : source.children) nodes_.at(static_cast<std::size_t>(child)).parent = static_cast<int>(i);
    // A node without a mesh stays in the list: it can still carry children or be animated.
    if (source.mesh < 0) continue;
    for (const tinygltf::Primitive& primitive : gltf.meshes.at(static_cast<std::size_t>(source.mesh)).primitives) {
      glm::vec4 base(1.0f);
      if (primitive.material >= 0) {
        const auto& factor = gltf.materials.at(static_cast<std::size_t>(primitive.material)).pbrMetallicRoughness.baseColorFactor;
        base = {factor[0], factor[1], factor[2], factor[3]};
      }
      // Missing positions throw from at(), as does a primitive without indices below.
      const auto positions = ReadAll(gltf, primitive.attributes.at("POSITION"));
      std::vector<glm::vec4> colors(positions.size(), glm::vec4(1.0f));
      if (primitive.attributes.count("COLOR_0")) colors = ReadAll(gltf, primitive.attributes.at("COLOR_0"));
      const auto indices = ReadAll(gltf, primitive.indices);
      for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        LocalTriangle triangle;
        for (int c = 0; c < 3; ++c) triangle.corners[c] = glm::vec3(positions.at(static_cast<std::size_t>(indices[t + c].x)));
        // The first corner's vertex colour, multiplied by the material's base colour, stands for
        // the whole face.
        triangle.color = colors.at(static_cast<std::size_t>(indices[t].x)) * base;
        node.triangles.push_back(triangle);
      }
    }
  }
  for (const tinygltf::Animation& animation : gltf.animations) {
    Clip clip;
    clip.info.name = animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const tinygltf::AnimationSampler& sampler = animation.samplers.at(static_cast<std::size_t>(channel.sampler));
      Track track{channel.target_node, channel.target_path, {}, ReadAll(gltf, sampler.output)};
      for (const glm::vec4& t : ReadAll(gltf, sampler.input)) track.times.push_back(t.x);
      // Key times ascend in glTF, so the last key is the track's end and the longest track sets
      // the clip's duration.
      clip.info.duration = std::max(clip.info.duration, track.times.back());
      clip.tracks.push_back(std::move(track));
    }
    // The info is copied before the clip is moved from; the two lists stay in the same order.
    clips_.push_back(clip.info);
    animations_.push_back(std::move(clip));
  }
}

// Starts from the rest pose, so properties without a track keep their rest values and an unknown
// clip name gives the model at rest.
std::vector<PreviewScene::Node> PreviewScene::PosedNodes(const std::string& clipName, float time) const {
  std::vector<Node> posed = nodes_;
  for (const Clip& clip : animations_) {
    if (clip.info.name != clipName) continue;
    for (const Track& track : clip.tracks) {
      Node& node = posed.at(static_cast<std::size_t>(track.node));
      // The same sampler serves all paths; only rotations need interpolation as quaternions.
      const glm::vec4 v = Sample(track.times, track.values, time, track.path == "rotation");
      if (track.path == "translation") node.translation = glm::vec3(v);
      else if (track.path == "scale") node.scale = glm::vec3(v);
      else node.rotation = glm::quat(v.w, v.x, v.y, v.z);
    }
  }
  return posed;
}

// Returns triangles with normals computed from their final corners, leaving out those that
// collapse.
std::vector<PreviewTriangle> PreviewScene::Triangles(const std::string& clip, float time) const {
  const std::vector<Node> posed = PosedNodes(clip, time);
  std::vector<glm::mat4> world(posed.size());
  std::vector<PreviewTriangle> out;
  // glTF does not promise parents first, so resolve each chain on demand.
  std::vector<bool> isDone(posed.size(), false);
  // Computes a node's matrix once and caches it, calling itself for the parent first. The returned
  // references stay valid because the vector of matrices is never resized.
  std::function<const glm::mat4&(std::size_t)> worldOf = [&](std::size_t i) -> const glm::mat4& {
    if (isDone[i]) return world[i];
    const Node& n = posed[i];
    // Applied right to left: scale, then rotation, then translation, as glTF defines it.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), n.translation) * glm::mat4_cast(n.rotation) * glm::scale(glm::mat4(1.0f), n.scale);
    world[i] = n.parent >= 0 ? worldOf(static_cast<std::size_t>(n.parent)) * local : local;
    isDone[i] = true;
    return world[i];
  };
  for (std::size_t i = 0; i < posed.size(); ++i) {
    const glm::mat4& m = worldOf(i);
    for (const LocalTriangle& local : posed[i].triangles) {
      PreviewTriangle t;
      for (int c = 0; c < 3; ++c) t.corners[c] = glm::vec3(m * glm::vec4(local.corners[c], 1.0f));
      // Taking the normal after the transform makes it correct under uneven scale, and it follows
      // the winding that culling uses.
      const glm::vec3 n = glm::cross(t.corners[1] - t.corners[0], t.corners[2] - t.corners[0]);
      // A node scaled to zero turns its triangles into points; normalising their zero-length
      // normal would give NaN.
      if (glm::length(n) < 1e-12f) continue;
      t.normal = glm::normalize(n);
      t.color = local.color;
      out.push_back(t);
    }
  }
  return out;
}

}  // namespace modelgen
