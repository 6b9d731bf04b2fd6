/*
 * Turns a Model into the bytes of a binary glTF file and puts them on disk. Encode goes through
 * the nodes, then the materials, then the clips; vertex and key data go into one shared
 * GltfBufferBuilder, and the accessor indices it returns are written into the JSON. The accessor
 * and view tables are therefore copied into the JSON only after those passes are done. The JSON
 * chunk comes first, the binary chunk follows if there is any data, and Write stores the result
 * through a temporary file.
 */
#include "GlbWriter.h"

#include "GltfBufferBuilder.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace modelgen {
namespace {

using Json = nlohmann::ordered_json;

// Six significant digits keep the JSON chunk short and stable across compilers.
double Rounded(float value) {
  // Zero would send log10 to minus infinity, and JSON has no way to write NaN or infinity, so
  // these values become 0.
  if (value == 0.0f || !std::isfinite(value)) return 0.0;
  // For 0.0123456789 the floored logarithm is -2, so the magnitude is 10^7; 123456.789 rounds to
  // 123457 and the result is 0.0123457.
  const double magnitude = std::pow(10.0, 5 - static_cast<int>(std::floor(std::log10(std::abs(value)))));
  return std::round(static_cast<double>(value) * magnitude) / magnitude;
}

Json Vector(std::initializer_list<float> values) {
  Json out = Json::array();
  for (float v : values) out.push_back(Rounded(v));
  return out;
}

// Parts of the pose that equal the identity are left out, because glTF readers assume exactly
// those defaults.
Json NodeJson(const ModelNode& node) {
  Json out = {{"name", node.name}};
  const Pose& pose = node.pose;
  if (pose.translation != glm::vec3(0.0f))
    out["translation"] = Vector({pose.translation.x, pose.translation.y, pose.translation.z});
  if (pose.rotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
    const glm::quat q = glm::normalize(pose.rotation);
    out["rotation"] = {q.x, q.y, q.z, q.w};  // unrounded: the validator checks unit length
  }
  if (pose.scale != glm::vec3(1.0f)) out["scale"] = Vector({pose.scale.x, pose.scale.y, pose.scale.z});
  return out;
}

// The metallic factor must be written, since glTF takes a missing one as 1, fully metallic. The
// alpha of the base colour has an effect only with "BLEND", as the default mode is opaque.
Json MaterialJson(const Material& material) {
  const glm::vec4& c = material.baseColor;
  Json out = {{"name", material.name},
              {"pbrMetallicRoughness",
               {{"baseColorFactor", Vector({c.r, c.g, c.b, c.a})}, {"metallicFactor", 0.0}, {"roughnessFactor", 1.0}}}};
  if (material.emissive != glm::vec3(0.0f))
    out["emissiveFactor"] = Vector({material.emissive.r, material.emissive.g, material.emissive.b});
  if (material.isBlended) out["alphaMode"] = "BLEND";
  if (material.isDoubleSided) out["doubleSided"] = true;
  return out;
}

const char* ChannelPath(Channel channel) {
  switch (channel) {
    case Channel::Translation: return "translation";
    case Channel::Rotation: return "rotation";
    case Channel::Scale: return "scale";
  }
  return "";
}

void AddNodesAndMeshes(const Model& model, GltfBufferBuilder& buffer, Json& gltf) {
  Json nodes = Json::array(), meshes = Json::array();
  for (const ModelNode& node : model.nodes) nodes.push_back(NodeJson(node));
  // All node objects exist before this loop, so a parent can be reached by index whatever its
  // position. Children are appended in ascending node index, which keeps the declaration order.
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const ModelNode& node = model.nodes[i];
    if (node.parent >= 0) {
      Json& parent = nodes[static_cast<std::size_t>(node.parent)];
      if (!parent.contains("children")) parent["children"] = Json::array();
      parent["children"].push_back(i);
    }
    if (node.primitives.empty()) continue;
    Json primitives = Json::array();
    for (const MeshPrimitive& p : node.primitives) {
      // Braced lists are evaluated left to right, so accessor numbers are reproducible: the first
      // primitive in a fresh buffer gets 0 for positions, 1 for normals, 2 for colours and then 3
      // for indices. Only positions ask for bounds, which glTF demands of them.
      Json attributes = {{"POSITION", buffer.AddVec3(p.positions, GltfBufferBuilder::kArrayBuffer, true)},
                         {"NORMAL", buffer.AddVec3(p.normals, GltfBufferBuilder::kArrayBuffer, false)},
                         {"COLOR_0", buffer.AddColors(p.colors)}};
      primitives.push_back({{"attributes", attributes}, {"indices", buffer.AddIndices(p.indices)}, {"material", p.material}});
    }
    meshes.push_back({{"name", node.name}, {"primitives", primitives}});
    // Mesh and node numbers drift apart once a node without primitives is skipped, so the link
    // uses the mesh just added rather than i.
    nodes[i]["mesh"] = meshes.size() - 1;
  }
  gltf["nodes"] = nodes;
  // glTF does not allow an empty "meshes" array, so the key is left out instead.
  if (!meshes.empty()) gltf["meshes"] = meshes;
}

void AddAnimations(const Model& model, GltfBufferBuilder& buffer, Json& gltf) {
  if (model.clips.empty()) return;
  Json animations = Json::array();
  for (const AnimationClip& clip : model.clips) {
    Json samplers = Json::array(), channels = Json::array();
    for (const AnimationTrack& track : clip.tracks) {
      int output;
      if (track.channel == Channel::Rotation) {
        output = buffer.AddVec4(track.values);
      } else {
        std::vector<glm::vec3> xyz;
        // Tracks hold four components for every channel; the conversion to vec3 drops the unused
        // w.
        for (const glm::vec4& v : track.values) xyz.emplace_back(v);
        output = buffer.AddVec3(xyz, 0, false);
      }
      samplers.push_back({{"input", buffer.AddTimes(track.times)}, {"interpolation", "LINEAR"}, {"output", output}});
      // Each track adds one sampler and one channel, and the channel refers to the sampler pushed
      // just before it.
      channels.push_back({{"sampler", samplers.size() - 1}, {"target", {{"node", track.node}, {"path", ChannelPath(track.channel)}}}});
    }
    Json animation = {{"name", clip.name}, {"channels", channels}, {"samplers", samplers}};
    if (!clip.extras.empty()) animation["extras"] = clip.extras;
    animations.push_back(animation);
  }
  gltf["animations"] = animations;
}

void AppendChunk(std::vector<std::uint8_t>& out, std::uint32_t type, const std::vector<std::uint8_t>& data) {
  // Writes the low byte first whatever the host's byte order: 300 becomes 2C 01 00 00. No padding
  // is added here, so data must already be a multiple of four bytes long.
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  put32(static_cast<std::uint32_t>(data.size()));
  put32(type);
  out.insert(out.end(), data.begin(), data.end());
}

}  // namespace

std::vector<std::uint8_t> GlbWriter::Encode(const Model& model) {
  GltfBufferBuilder buffer;
  Json gltf = {{"asset", {{"version", "2.0"}, {"generator", "PricklyRoam modelgen"}}}, {"scene", 0},
               {"scenes", {{{"nodes", {0}}}}}};
  AddNodesAndMeshes(model, buffer, gltf);
  Json materials = Json::array();
  // Model order must be kept, because primitives refer to materials by index.
  for (const Material& material : model.materials) materials.push_back(MaterialJson(material));
  gltf["materials"] = materials;
  AddAnimations(model, buffer, gltf);
  const bool hasData = !buffer.bytes().empty();
  if (hasData) {
    gltf["accessors"] = buffer.accessors();
    gltf["bufferViews"] = buffer.bufferViews();
    gltf["buffers"] = {{{"byteLength", buffer.bytes().size()}}};
  }

  const std::string text = gltf.dump();
  // The chunk is padded with spaces, which JSON ignores at its end. The binary data needs no such
  // step, as the buffer builder pads after each view.
  std::vector<std::uint8_t> json(text.begin(), text.end());
  while (json.size() % 4 != 0) json.push_back(' ');
  std::vector<std::uint8_t> out;
  // Twelve bytes of file header plus eight of header per chunk: 998 bytes of text pad to 1000, and
  // with 400 binary bytes the total is 12 + 8 + 1000 + 8 + 400 = 1428.
  const std::size_t total = 12 + 8 + json.size() + (hasData ? 8 + buffer.bytes().size() : 0);
  for (std::uint32_t v : {0x46546C67u, 2u, static_cast<std::uint32_t>(total)})
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  AppendChunk(out, 0x4E4F534Au, json);
  if (hasData) AppendChunk(out, 0x004E4942u, buffer.bytes());
  return out;
}

void GlbWriter::Write(const Model& model, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = Encode(model);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The temporary file sits beside the target, so the rename stays within one directory.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    // The inner block closes the stream, and so flushes it, before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  // Renaming last means a failed build never leaves a half-written model behind.
  std::filesystem::rename(temporary, file);
}

}  // namespace modelgen
