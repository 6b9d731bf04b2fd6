/*
 * Turns a parsed glTF document into a Model: materials first, then each mesh as a list of parts,
 * then the node tree, whose nodes copy the part lists of the meshes they name. Vertex data passes
 * through AccessorReader, which checks ranges once so that the loops need not, and through
 * GltfSpace, which mirrors it into the engine's space. A node is pushed before its children, so a
 * parent's index is lower than its child's. A primitive that cannot be read ends the whole import
 * with a null result and a text in error.
 */
#include "engine/render/GltfReader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/res/GltfSpace.h"

namespace engine {
namespace {

// Reads element i of an accessor as up to four floats, undoing normalised integer encodings.
class AccessorReader {
 public:
  // Any index, offset or count in the file may be wrong: the reader stays invalid unless every
  // element lies inside its buffer.
  AccessorReader(const tinygltf::Model& gltf, int index) {
    if (index < 0 || index >= int(gltf.accessors.size())) return;
    accessor_ = &gltf.accessors[index];
    const int viewIndex = accessor_->bufferView;
    if (viewIndex < 0 || viewIndex >= int(gltf.bufferViews.size())) return;
    const tinygltf::BufferView& view = gltf.bufferViews[viewIndex];
    if (view.buffer < 0 || view.buffer >= int(gltf.buffers.size())) return;
    const std::vector<unsigned char>& bytes = gltf.buffers[view.buffer].data;
    const int components = tinygltf::GetNumComponentsInType(accessor_->type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor_->componentType);
    const int stride = accessor_->ByteStride(view);
    if (components <= 0 || componentSize <= 0 || stride <= 0) return;
    const size_t start = view.byteOffset + accessor_->byteOffset;
    // The sum of two offsets from the file can wrap round; a result smaller than one of its terms
    // shows that it did.
    if (start < view.byteOffset || start > bytes.size()) return;
    const size_t room = bytes.size() - start;
    const size_t element = size_t(components) * size_t(componentSize);
    // The last element needs only its own bytes, not a whole stride. With stride 16, element 12
    // and room 60, (60 - 12) / 16 = 3, so four elements fit, the last at bytes 48 to 59. Dividing
    // instead of multiplying count by stride keeps a huge count from overflowing.
    if (accessor_->count > 0 && (element > room || accessor_->count - 1 > (room - element) / size_t(stride))) return;
    // These members are set only after every check has passed; an early return leaves data_ null,
    // which makes valid() false and count() zero.
    data_ = bytes.data() + start;
    components_ = components;
    componentSize_ = componentSize;
    stride_ = stride;
  }
  bool valid() const { return data_ && components_ > 0 && stride_ > 0; }
  size_t count() const { return valid() ? accessor_->count : 0; }
  int components() const { return components_; }

  // Components the accessor lacks keep their fallback value, so a three-component colour read with
  // a fallback of ones gets alpha 1. The index is not checked here: callers stay below count().
  glm::vec4 Get(size_t i, glm::vec4 fallback = glm::vec4(0, 0, 0, 1)) const {
    glm::vec4 out = fallback;
    const unsigned char* p = data_ + i * stride_;
    for (int c = 0; c < components_ && c < 4; ++c) out[c] = Component(p + c * componentSize_);
    return out;
  }
  std::uint32_t Index(size_t i) const {
    const unsigned char* p = data_ + i * stride_;
    // The width alone picks the type, so indices of one, two or four bytes all widen to 32 bits.
    switch (componentSize_) {
      case 1: return *p;
      case 2: return Load<std::uint16_t>(p);
      default: return Load<std::uint32_t>(p);
    }
  }

 private:
  // Buffers give no alignment: every value is copied out byte by byte.
  template <class T>
  static T Load(const unsigned char* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
  }

  float Component(const unsigned char* p) const {
    bool norm = accessor_->normalized;
    switch (accessor_->componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(p);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return norm ? *p / 255.0f : *p;
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        float v = Load<std::int8_t>(p);
        // Signed types have one more negative value than positive: -128 / 127 is about -1.008,
        // which the clamp brings back to -1.
        return norm ? std::max(v / 127.0f, -1.0f) : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        float v = Load<std::uint16_t>(p);
        return norm ? v / 65535.0f : v;
      }
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        float v = Load<std::int16_t>(p);
        return norm ? std::max(v / 32767.0f, -1.0f) : v;
      }
      default: return float(Load<std::uint32_t>(p));
    }
  }

  const tinygltf::Accessor* accessor_ = nullptr;
  const unsigned char* data_ = nullptr;
  int components_ = 0;
  int componentSize_ = 0;
  int stride_ = 0;
};

// A node given as a matrix (already in the engine's space) is split into translation, rotation
// and scale (glTF allows no shear there, and a mirror becomes a negative x scale); a matrix with a
// zero scale keeps the identity rotation.
NodePose NodeRestPose(const tinygltf::Node& node, const glm::mat4& matrix) {
  NodePose pose;
  if (node.matrix.size() == 16) {
    pose.position = glm::vec3(matrix[3]);
    glm::mat3 axes(matrix);
    // Each column is the image of one axis, so its length is the scale along that axis.
    for (int i = 0; i < 3; ++i) pose.scale[i] = glm::length(axes[i]);
    if (glm::determinant(axes) < 0) pose.scale.x = -pose.scale.x;  // a mirror: the rotation stays proper
    if (pose.scale.x > 0 && pose.scale.y > 0 && pose.scale.z > 0) {
      for (int i = 0; i < 3; ++i) axes[i] /= pose.scale[i];
      pose.rotation = glm::normalize(glm::quat_cast(axes));
    }
    return pose;
  }
  // All three parts are optional in the file, and a missing one keeps the pose's default.
  // Translation and rotation go through GltfSpace; scale is taken as it stands.
  if (node.translation.size() == 3)
    pose.position = GltfSpace::Vector({node.translation[0], node.translation[1], node.translation[2]});
  if (node.scale.size() == 3) pose.scale = {node.scale[0], node.scale[1], node.scale[2]};
  // glTF stores a quaternion as x, y, z, w while this glm constructor takes w first, hence index 3
  // in front.
  if (node.rotation.size() == 4)
    pose.rotation = GltfSpace::Rotation(glm::normalize(
        glm::quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]))));
  return pose;
}

glm::mat4 NodeMatrix(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) {
    glm::mat4 m;
    // Both glTF and glm store matrices column by column, so the sixteen values copy straight
    // across before the change of space.
    for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = float(node.matrix[i]);
    return GltfSpace::Matrix(m);
  }
  // This node has no matrix of its own, so NodeRestPose never reads the identity passed here.
  const NodePose pose = NodeRestPose(node, glm::mat4(1.0f));
  return glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation) *
         glm::scale(glm::mat4(1.0f), pose.scale);
}

// Returns null when the material names no texture or the image is unusable, leaving the material
// untextured instead of failing the import. Each call makes a new Texture, so materials that share
// an image hold separate copies.
std::shared_ptr<Texture> ReadImage(const tinygltf::Model& gltf, int textureIndex) {
  if (textureIndex < 0 || textureIndex >= int(gltf.textures.size())) return nullptr;
  int source = gltf.textures[textureIndex].source;
  if (source < 0 || source >= int(gltf.images.size())) return nullptr;
  const tinygltf::Image& image = gltf.images[source];
  if (image.width <= 0 || image.height <= 0 || image.bits != 8 || image.component < 1) return nullptr;
  auto texture = std::make_shared<Texture>(image.width, image.height, Texture::Format::Rgba8);
  texture->repeat = true;
  texture->mipmaps = true;
  size_t pixels = size_t(image.width) * image.height;
  // The loop below reads width × height × component bytes, so a shorter buffer has to be turned
  // away first.
  if (image.image.size() < pixels * image.component) return nullptr;
  // Widens to four channels: a single grey value of 90 becomes 90, 90, 90, 255, and a
  // three-channel pixel gets alpha 255.
  for (size_t i = 0; i < pixels; ++i)
    for (int c = 0; c < 4; ++c)
      texture->pixels()[i * 4 + c] = c < image.component ? image.image[i * image.component + c]
                                     : c == 3            ? 255
                                                         : image.image[i * image.component];
  return texture;
}

Material ReadMaterial(const tinygltf::Model& gltf, const tinygltf::Material& m) {
  Material out;
  out.name = m.name;
  const auto& pbr = m.pbrMetallicRoughness;
  if (pbr.baseColorFactor.size() == 4)
    out.baseColor = {pbr.baseColorFactor[0], pbr.baseColorFactor[1], pbr.baseColorFactor[2], pbr.baseColorFactor[3]};
  if (m.emissiveFactor.size() == 3) out.emissive = {m.emissiveFactor[0], m.emissiveFactor[1], m.emissiveFactor[2]};
  out.texture = ReadImage(gltf, pbr.baseColorTexture.index);
  // Any mode other than BLEND, MASK included, is drawn as opaque.
  out.blend = m.alphaMode == "BLEND" ? BlendMode::Alpha : BlendMode::Opaque;
  out.doubleSided = m.doubleSided;
  return out;
}

// Fills in face normals for primitives that have none: the low-poly look wants them flat.
void FlatNormals(Mesh& mesh) {
  std::vector<MeshVertex> flat;
  std::vector<std::uint32_t> indices;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    // The corners are copied because a vertex shared by two faces cannot hold both their normals.
    // Two triangles over four shared vertices come out as six vertices with indices 0 to 5.
    MeshVertex a = mesh.vertices[mesh.indices[i]], b = mesh.vertices[mesh.indices[i + 1]],
               c = mesh.vertices[mesh.indices[i + 2]];
    glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle without area has a zero cross product, which normalize would turn into NaN; it
    // gets an upward normal instead.
    n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
    for (MeshVertex* v : {&a, &b, &c}) {
      v->normal = n;
      indices.push_back(std::uint32_t(flat.size()));
      flat.push_back(*v);
    }
  }
  mesh.vertices = std::move(flat);
  mesh.indices = std::move(indices);
}

bool ReadPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& p, Mesh& mesh, std::string& error) {
  // A skipped primitive counts as success with an empty mesh, which ReadGltf then leaves out.
  if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return true;  // points and lines are not drawn
  auto attribute = [&](const char* name) {
    auto it = p.attributes.find(name);
    // A missing attribute becomes index -1, which gives an invalid reader with a count of zero.
    return AccessorReader(gltf, it == p.attributes.end() ? -1 : it->second);
  };
  AccessorReader positions = attribute("POSITION"), normals = attribute("NORMAL"), colors = attribute("COLOR_0"),
                 uvs = attribute("TEXCOORD_0");
  if (!positions.valid()) {
    error = "a primitive without readable positions";
    return false;
  }
  size_t n = positions.count();
  mesh.vertices.resize(n);
  for (size_t i = 0; i < n; ++i) {
    MeshVertex& v = mesh.vertices[i];
    v.position = GltfSpace::Vector(glm::vec3(positions.Get(i)));
    // Optional attributes are used only when they have one value per vertex; otherwise the vertex
    // keeps its defaults.
    if (normals.count() == n) v.normal = GltfSpace::Vector(glm::vec3(normals.Get(i)));
    // Adding 0.5 rounds, since the conversion to bytes truncates: 0.5 gives 127.5 + 0.5 = 128. The
    // clamp keeps the result within 0 to 255.
    if (colors.count() == n) v.color = glm::u8vec4(glm::clamp(colors.Get(i, glm::vec4(1)), 0.0f, 1.0f) * 255.0f + 0.5f);
    if (uvs.count() == n) v.uv = glm::vec2(uvs.Get(i));
  }
  AccessorReader indices(gltf, p.indices);
  if (p.indices >= 0) {
    for (size_t i = 0; i < indices.count(); ++i) {
      std::uint32_t index = indices.Index(i);
      // Later code looks up vertices by these indices without checking, so one bad index rejects
      // the file.
      if (index >= n) {
        error = "an index past the end of its vertices";
        return false;
      }
      mesh.indices.push_back(index);
    }
  } else {
    for (size_t i = 0; i < n; ++i) mesh.indices.push_back(std::uint32_t(i));
  }
  // Drops an incomplete last triangle: 8 indices become 6.
  mesh.indices.resize(mesh.indices.size() / 3 * 3);
  // The mirror into the engine's space turns the winding round; swapping two corners turns it back.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  // Must follow the swap above, because the direction of a face normal comes from the order of its
  // corners.
  if (normals.count() != n) FlatNormals(mesh);
  return true;
}

void AddNode(const tinygltf::Model& gltf, int index, int parent, const std::string& parentPath,
             std::vector<std::vector<ModelPart>>& meshes, Model& model, int depth) {
  // The depth limit ends a child list that loops back on itself; nodes deeper than 64 levels are
  // left out.
  if (index < 0 || index >= int(gltf.nodes.size()) || depth > 64) return;
  const tinygltf::Node& node = gltf.nodes[index];
  ModelNode out;
  out.name = node.name.empty() ? "node" + std::to_string(index) : node.name;
  out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
  out.parent = parent;
  out.restLocal = NodeMatrix(node);
  // Needs restLocal first, as the pose of a matrix node is split from the matrix already
  // converted.
  out.rest = NodeRestPose(node, out.restLocal);
  if (node.mesh >= 0 && node.mesh < int(meshes.size())) out.parts = meshes[node.mesh];
  // parentPath may refer to a string inside model.nodes, and this push can move that storage, so
  // it must not be read afterwards. The loop below looks up the node by index for the same reason.
  model.nodes.push_back(out);
  int self = int(model.nodes.size()) - 1;
  for (int child : node.children) AddNode(gltf, child, self, model.nodes[self].path, meshes, model, depth + 1);
}

}  // namespace

std::shared_ptr<Model> ReadGltf(const tinygltf::Model& gltf, std::string& error) {
  auto model = std::make_shared<Model>();
  for (const tinygltf::Material& m : gltf.materials) model->materials.push_back(ReadMaterial(gltf, m));
  // The fallback sits just past the file's own materials, whose indices stay unchanged. With three
  // materials it is number 3, and a primitive asking for -1 or 7 gets it.
  int fallbackMaterial = int(model->materials.size());
  Material fallback;
  fallback.name = "default";
  model->materials.push_back(fallback);
  std::vector<std::vector<ModelPart>> meshes;
  for (const tinygltf::Mesh& m : gltf.meshes) {
    std::vector<ModelPart> parts;
    for (const tinygltf::Primitive& p : m.primitives) {
      auto mesh = std::make_shared<Mesh>();
      if (!ReadPrimitive(gltf, p, *mesh, error)) return nullptr;
      if (mesh->indices.empty()) continue;
      int material = p.material >= 0 && p.material < fallbackMaterial ? p.material : fallbackMaterial;
      parts.push_back({mesh, material});
    }
    // Pushed even when it has no parts, so that positions in this list still match the mesh
    // numbers in the nodes.
    meshes.push_back(std::move(parts));
  }
  int sceneIndex = gltf.defaultScene >= 0 ? gltf.defaultScene : 0;
  if (sceneIndex < int(gltf.scenes.size())) {
    for (int root : gltf.scenes[sceneIndex].nodes) AddNode(gltf, root, -1, "", meshes, *model, 0);
  } else {
    // Without a usable scene, the roots are the nodes that appear in no other node's child list.
    for (size_t i = 0; i < gltf.nodes.size(); ++i) {
      bool isChild = false;
      for (const auto& n : gltf.nodes)
        for (int c : n.children) isChild = isChild || c == int(i);
      if (!isChild) AddNode(gltf, int(i), -1, "", meshes, *model, 0);
    }
  }
  model->ComputeBounds();
  return model;
}

}  // namespace engine
