#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size.
#include <glm/glm.hpp>

namespace engine {

struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool Contains(const glm::vec2& p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  Rect Intersect(const Rect& other) const {
    glm::vec2 lo = glm::max(min, other.min), hi = glm::min(max(), other.max());
    return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
