#pragma once

namespace sdk::second {

enum class AdOrientation {
  Vertical,  // the kit's default
  Horizontal,
};

}  // namespace sdk::second
