/*
 * Packs vertex, index and key time arrays into one byte vector and records a buffer view and an
 * accessor for each. The public Add methods copy their data through AddView, describe it through
 * AddAccessor and return the accessor's index for use in the JSON. Those indices are positions in
 * growing arrays, so entries must not be removed or reordered.
 */
#include "GltfBufferBuilder.h"

#include <cmath>

namespace modelgen {

int GltfBufferBuilder::AddView(const void* data, std::size_t size, int target) {
  const std::size_t offset = bytes_.size();
  bytes_.resize(offset + size);
  std::memcpy(bytes_.data() + offset, data, size);
  while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  // The recorded length leaves out the padding: three 16-bit indices give a byteLength of 6, while
  // the next view starts 8 bytes further on.
  nlohmann::ordered_json view = {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}};
  // A target of 0 means the data is neither vertices nor indices, as with animation keys, and the
  // field is omitted.
  if (target != 0) view["target"] = target;
  bufferViews_.push_back(view);
  return static_cast<int>(bufferViews_.size()) - 1;
}

int GltfBufferBuilder::AddAccessor(int view, int componentType, std::size_t count, const char* type) {
  accessors_.push_back({{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}});
  return static_cast<int>(accessors_.size()) - 1;
}

int GltfBufferBuilder::AddVec3(std::span<const glm::vec3> values, int target, bool withBounds) {
  const int view = AddView(values.data(), values.size_bytes(), target);
  const int accessor = AddAccessor(view, kFloat, values.size(), "VEC3");
  if (withBounds && !values.empty()) {
    glm::vec3 lo = values[0], hi = values[0];
    for (const glm::vec3& v : values) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
    // The bounds must enclose the stored floats exactly, so they are written unrounded.
    accessors_[accessor]["min"] = {lo.x, lo.y, lo.z};
    accessors_[accessor]["max"] = {hi.x, hi.y, hi.z};
  }
  return accessor;
}

int GltfBufferBuilder::AddVec4(std::span<const glm::vec4> values) {
  const int view = AddView(values.data(), values.size_bytes(), 0);
  return AddAccessor(view, kFloat, values.size(), "VEC4");
}

int GltfBufferBuilder::AddColors(std::span<const glm::u8vec4> colors) {
  const int view = AddView(colors.data(), colors.size_bytes(), kArrayBuffer);
  const int accessor = AddAccessor(view, kUnsignedByte, colors.size(), "VEC4");
  // Makes readers map 0..255 to 0..1.
  accessors_[accessor]["normalized"] = true;
  return accessor;
}

int GltfBufferBuilder::AddIndices(std::span<const std::uint16_t> indices) {
  const int view = AddView(indices.data(), indices.size_bytes(), kElementArrayBuffer);
  return AddAccessor(view, kUnsignedShort, indices.size(), "SCALAR");
}

int GltfBufferBuilder::AddTimes(const std::vector<float>& times) {
  // The lists must match exactly, float for float, to share an accessor.
  auto found = timeAccessors_.find(times);
  if (found != timeAccessors_.end()) return found->second;
  const int view = AddView(times.data(), times.size() * sizeof(float), 0);
  const int accessor = AddAccessor(view, kFloat, times.size(), "SCALAR");
  // Needs at least one key, in ascending order, since the first and last are taken as the bounds.
  accessors_[accessor]["min"] = {times.front()};
  accessors_[accessor]["max"] = {times.back()};
  timeAccessors_.emplace(times, accessor);
  return accessor;
}

}  // namespace modelgen
