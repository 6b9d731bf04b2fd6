#pragma once
// A rectangle in screen pixels, origin at the top left, y growing downwards (as touches arrive).

namespace sdk::sim {

struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool Contains(float px, float py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  float right() const { return x + width; }
  float bottom() const { return y + height; }
  bool operator==(const ScreenRect&) const = default;
};

}  // namespace sdk::sim
