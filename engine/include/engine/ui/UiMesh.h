#pragma once
// The triangles of one frame's UI in screen pixels, in draw order, cut into runs that share a
// texture and a clip rectangle. Widgets append to it; the render device draws it as it is.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class Texture;

struct UiVertex {
  glm::vec2 position;  // screen pixels, origin bottom-left
  glm::vec2 uv;        // 0 … 1, v from the image's top row
  glm::u8vec4 color;   // straight alpha
};

struct UiDrawRun {
  const Texture* texture = nullptr;
  std::optional<Rect> clip;  // screen pixels
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class UiMesh {
 public:
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UiDrawRun> runs;

  void Clear();
  // The texture for the triangles that follow.
  void Use(const Texture* texture) { texture_ = texture; }
  // The clip rectangle for the triangles that follow (set by the canvas from its masks).
  void SetClip(const std::optional<Rect>& clip) { clip_ = clip; }
  // A quad from corners in order lower-left, upper-left, upper-right, lower-right. Quads and fans
  // whose colour is fully transparent are left out: they would change no pixel.
  void AddQuad(const glm::vec2 pos[4], const glm::vec2 uv[4], glm::u8vec4 color);
  // A convex polygon as a fan from its first point.
  void AddFan(const std::vector<glm::vec2>& pos, const std::vector<glm::vec2>& uv, glm::u8vec4 color);

 private:
  // Counts the indexCount indices just appended into the current run, or a new one.
  void Grow(std::uint32_t indexCount);
  const Texture* texture_ = nullptr;
  std::optional<Rect> clip_;
};

// Colour in 0 … 1 (with alpha) to bytes.
glm::u8vec4 ToBytes(const glm::vec4& color);

}  // namespace engine
