#pragma once
// The value inside a tween handle: which tween system, which slot, which use of that slot. A key
// whose slot has moved on, or whose system is gone, finds nothing.
#include <cstdint>

namespace engine::tween {

struct TweenKey {
  std::uint32_t system = 0;  // 0: the empty key
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool operator==(const TweenKey&) const = default;
};

}  // namespace engine::tween
