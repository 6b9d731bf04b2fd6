#pragma once

namespace sdk::first {

enum class AdSize {
  // The full width of the screen; the kit picks the height from the screen's height.
  SmartBanner,
};

}  // namespace sdk::first
