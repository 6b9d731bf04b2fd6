#include "engine/ui/UiMesh.h"

namespace engine {

glm::u8vec4 ToBytes(const glm::vec4& color) {
  // Adding 0.5 makes the later truncation round: 0.5 becomes 128, and 1.0 becomes 255.5, cut to
  // 255.
  glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
  return glm::u8vec4(c);
}

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
  runs.clear();
  texture_ = nullptr;
  clip_.reset();
}

void UiMesh::Grow(std::uint32_t indexCount) {
  // The indices are already in the list, so a new run starts before them: a second quad with
  // another texture leaves 12 indices and starts at 12 - 6 = 6.
  if (runs.empty() || runs.back().texture != texture_ || runs.back().clip != clip_)
    runs.push_back({texture_, clip_, static_cast<std::uint32_t>(indices.size()) - indexCount, 0});
  runs.back().indexCount += indexCount;
}

// A see-through element (an invisible catcher of touches over the whole screen, a faded-out
// panel) changes no pixel, yet blending it costs as much as drawing it: it is left out.
void UiMesh::AddQuad(const glm::vec2 pos[4], const glm::vec2 uv[4], glm::u8vec4 color) {
  if (color.a == 0) return;
  auto base = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({pos[i], uv[i], color});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  Grow(6);
}

void UiMesh::AddFan(const std::vector<glm::vec2>& pos, const std::vector<glm::vec2>& uv, glm::u8vec4 color) {
  if (pos.size() < 3 || color.a == 0) return;
  auto base = static_cast<std::uint32_t>(vertices.size());
  for (size_t i = 0; i < pos.size(); ++i) vertices.push_back({pos[i], uv[i], color});
  for (std::uint32_t i = 1; i + 1 < pos.size(); ++i) {
    indices.push_back(base);
    indices.push_back(base + i);
    indices.push_back(base + i + 1);
  }
  Grow(static_cast<std::uint32_t>(3 * (pos.size() - 2)));
}

}  // namespace engine
