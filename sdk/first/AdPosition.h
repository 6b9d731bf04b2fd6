#pragma once

namespace sdk::first {

enum class AdPosition {
  Bottom,  // along the bottom edge of the screen, centred
};

}  // namespace sdk::first
