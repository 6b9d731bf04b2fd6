#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <vector>

namespace modelgen {

// The binary chunk of a glb file and the accessors and buffer views that describe it. Every view
// starts on a 4-byte boundary, as glTF requires of vertex data.
class GltfBufferBuilder {
 public:
  static constexpr int kFloat = 5126;
  static constexpr int kUnsignedByte = 5121;
  static constexpr int kUnsignedShort = 5123;
  static constexpr int kArrayBuffer = 34962;
  static constexpr int kElementArrayBuffer = 34963;

  int AddVec3(std::span<const glm::vec3> values, int target, bool withBounds);
  int AddVec4(std::span<const glm::vec4> values);
  int AddColors(std::span<const glm::u8vec4> colors);
  int AddIndices(std::span<const std::uint16_t> indices);
  // Animation key times; identical lists share one accessor.
  int AddTimes(const std::vector<float>& times);

  nlohmann::ordered_json& accessors() { return accessors_; }
  nlohmann::ordered_json& bufferViews() { return bufferViews_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  int AddView(const void* data, std::size_t size, int target);
  int AddAccessor(int view, int componentType, std::size_t count, const char* type);

  std::vector<std::uint8_t> bytes_;
  nlohmann::ordered_json accessors_ = nlohmann::ordered_json::array();
  nlohmann::ordered_json bufferViews_ = nlohmann::ordered_json::array();
  std::map<std::vector<float>, int> timeAccessors_;
};

}  // namespace modelgen
