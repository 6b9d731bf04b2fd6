#pragma once
// The screen in pixels.

namespace sdk::sim {

struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize&) const = default;
};

}  // namespace sdk::sim
