/*
 * Reads the animations of a glTF file into an AnimationClipSet. For each animation, ReadAnimation
 * walks the channels, ReadKeys joins a sampler's times to its values, and ReadFloats unpacks the
 * accessor behind either into plain floats. Malformed data comes back up as an empty optional or
 * false and fails the whole file, whereas a channel with another kind of target or an unnamed node
 * is just left out.
 */
#include "engine/anim/GltfClipReader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/res/GltfFile.h"
#include "engine/res/GltfSpace.h"

namespace engine {
namespace {

float Component(const unsigned char* at, int type, bool normalized) {
  // Signed types reach one step further below zero than above, so the quotient is held at -1: a
  // byte of -128 gives -128 / 127, about -1.008, which becomes -1.
  auto scaled = [&](auto raw, float most) { return normalized ? std::max(raw / most, -1.0f) : float(raw); };
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float v;
      // Copied rather than read through a cast pointer, because the bytes in the buffer need not
      // be aligned for the type.
      std::memcpy(&v, at, sizeof v);
      return v;
    }
    case TINYGLTF_COMPONENT_TYPE_BYTE: return scaled(*reinterpret_cast<const int8_t*>(at), 127.0f);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return scaled(*at, 255.0f);
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      int16_t v;
      std::memcpy(&v, at, sizeof v);
      return scaled(v, 32767.0f);
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      uint16_t v;
      std::memcpy(&v, at, sizeof v);
      return scaled(v, 65535.0f);
    }
  }
  return 0;
}

// The accessor's elements as floats, `width` per element; nothing when it is malformed.
std::optional<std::vector<float>> ReadFloats(const tinygltf::Model& model, int index, int width) {
  if (index < 0 || index >= int(model.accessors.size())) return std::nullopt;
  const tinygltf::Accessor& accessor = model.accessors[index];
  // A sparse accessor keeps replacement values elsewhere, which this function does not read, so it
  // is refused instead of giving wrong keys.
  if (accessor.sparse.isSparse || tinygltf::GetNumComponentsInType(accessor.type) != width) return std::nullopt;
  if (accessor.bufferView < 0 || accessor.bufferView >= int(model.bufferViews.size())) return std::nullopt;
  const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
  if (view.buffer < 0 || view.buffer >= int(model.buffers.size())) return std::nullopt;
  const std::vector<unsigned char>& bytes = model.buffers[view.buffer].data;
  int stride = accessor.ByteStride(view);
  int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  // A stride that tinygltf finds invalid arrives as -1 and stops here, before the cast to size_t
  // could make it huge. The limit of 4 bytes shuts out doubles.
  if (stride <= 0 || componentSize <= 0 || componentSize > 4) return std::nullopt;
  size_t start = view.byteOffset + accessor.byteOffset;
  size_t count = accessor.count;
  // The last element needs its own bytes but not a full stride. Three elements of 12 bytes at
  // stride 16 fit in 44 bytes: (44 - 12) / 16 = 2, which is count - 1. With 43 bytes the quotient
  // is 1 and the accessor is refused.
  size_t element = size_t(width) * componentSize;
  // Written as divisions so that a damaged count cannot overflow the test.
  if (count > 0 && (start > bytes.size() || bytes.size() - start < element ||
                    count - 1 > (bytes.size() - start - element) / size_t(stride)))
    return std::nullopt;

  std::vector<float> out;
  out.reserve(count * width);
  for (size_t i = 0; i < count; ++i)
    for (int c = 0; c < width; ++c)
      out.push_back(Component(&bytes[start + i * stride + c * componentSize], accessor.componentType,
                              accessor.normalized));
  return out;
}

std::optional<AnimatedProperty> PropertyOf(const std::string& path) {
  if (path == "translation") return AnimatedProperty::Position;
  if (path == "rotation") return AnimatedProperty::Rotation;
  if (path == "scale") return AnimatedProperty::Scale;
  return std::nullopt;
}

// Fills the channel's keys from its sampler; false when the sampler's data is malformed.
bool ReadKeys(const tinygltf::Model& model, const tinygltf::AnimationSampler& sampler, AnimationChannel& channel) {
  // The property decides how many floats make a value, so the caller must set it before the keys
  // are read.
  int width = channel.property == AnimatedProperty::Rotation ? 4 : 3;
  auto times = ReadFloats(model, sampler.input, 1);
  auto values = ReadFloats(model, sampler.output, width);
  if (!times || !values || times->empty()) return false;
  bool cubic = sampler.interpolation == "CUBICSPLINE";
  size_t perKey = cubic ? 3 : 1;  // in-tangent, value, out-tangent
  // Two cubic rotation keys need 2 * 3 * 4 = 24 floats. The exact match keeps the indexing below
  // within the values.
  if (values->size() != times->size() * perKey * width) return false;
  channel.stepped = sampler.interpolation == "STEP";
  channel.times = *times;
  for (size_t k = 0; k < times->size(); ++k) {
    // For cubic keys this steps over the in-tangent: key 1 of a rotation starts at (1 * 3 + 1) * 4
    // = 16. A quaternion is stored as x, y, z, w, while glm's constructor takes w first.
    const float* v = &(*values)[(k * perKey + (cubic ? 1 : 0)) * width];
    // Keys come into the engine's space as the model's nodes do; a scale needs no mirroring.
    if (width == 4)
      channel.rotations.push_back(GltfSpace::Rotation(glm::normalize(glm::quat(v[3], v[0], v[1], v[2]))));
    else if (channel.property == AnimatedProperty::Position)
      channel.vectors.push_back(GltfSpace::Vector({v[0], v[1], v[2]}));
    else
      channel.vectors.emplace_back(v[0], v[1], v[2]);
  }
  return true;
}

std::optional<AnimationClip> ReadAnimation(const tinygltf::Model& model, size_t index, std::string& error) {
  const tinygltf::Animation& animation = model.animations[index];
  std::string name = animation.name.empty() ? "animation" + std::to_string(index) : animation.name;
  std::vector<AnimationChannel> channels;
  for (const tinygltf::AnimationChannel& source : animation.channels) {
    auto property = PropertyOf(source.target_path);
    // Skipped before the checks below, so a channel of an unread kind cannot fail the file.
    if (!property) continue;
    if (source.target_node < 0 || source.target_node >= int(model.nodes.size()) || source.sampler < 0 ||
        source.sampler >= int(animation.samplers.size())) {
      error = "animation '" + name + "' has a channel without a node or sampler";
      return std::nullopt;
    }
    AnimationChannel channel;
    channel.part = model.nodes[source.target_node].name;
    channel.property = *property;
    if (!ReadKeys(model, animation.samplers[source.sampler], channel)) {
      error = "animation '" + name + "' has malformed keys for node '" + channel.part + "'";
      return std::nullopt;
    }
    // An empty part name means the animator's own object, so keeping this channel would move the
    // whole object instead of the node. Its keys have been read by now, so malformed ones still
    // fail the file.
    if (channel.part.empty()) {
      log::Warn("animation '{}': a channel moves an unnamed node; it is left out", name);
      continue;
    }
    channels.push_back(std::move(channel));
  }
  return AnimationClip(std::move(name), std::move(channels));
}

}  // namespace

std::shared_ptr<AnimationClipSet> GltfClipReader::Read(const AssetFile& file, const AssetLocator& files,
                                                       std::string& error) {
  tinygltf::Model model;
  if (!GltfFile::Parse(file, files, GltfFile::Images::Skip, model, error)) return nullptr;
  auto clips = std::make_shared<AnimationClipSet>();
  for (size_t i = 0; i < model.animations.size(); ++i) {
    auto clip = ReadAnimation(model, i, error);
    if (!clip) return nullptr;
    clips->Add(std::move(*clip));
  }
  return clips;
}

}  // namespace engine
