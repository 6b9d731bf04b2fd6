#pragma once
// The open dislike dialog: one row per reason; a tap outside the rows cancels it.
#include <string>
#include <vector>

#include "sdk/sim/ScreenRect.h"

namespace sdk::sim {

struct DislikeDialogFace {
  ScreenRect area;
  std::vector<std::string> reasons;
  std::vector<ScreenRect> rows;
};

}  // namespace sdk::sim
