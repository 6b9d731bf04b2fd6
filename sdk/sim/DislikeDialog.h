#pragma once
// The dislike dialog that a banner's dislike button opens: the player picks a reason or
// cancels by tapping anywhere else.
#include <cstdint>

#include "sdk/sim/OverlayLayout.h"

namespace sdk::sim {

class DislikeDialog {
 public:
  explicit DislikeDialog(std::uint64_t banner) : banner_(banner) {}

  std::uint64_t banner() const { return banner_; }
  // The reason row under the point, or -1 when the point is outside every row.
  int RowAt(const OverlayLayout& layout, ScreenSize screen, float x, float y) const;

 private:
  std::uint64_t banner_;
};

}  // namespace sdk::sim
