#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    log::Warn("screen: ignored a size of {} x {}", width, height);
    return;
  }
  width_ = width;
  height_ = height;
}

void Screen::SetDpi(float dotsPerInch) {
  if (!(dotsPerInch > 0)) {
    log::Warn("screen: ignored a density of {} dpi", dotsPerInch);
    return;
  }
  dpi_ = dotsPerInch;
}

ScreenRect Screen::safeArea() const {
  // Insets larger than the screen (a rotation the platform has not reported yet) leave an
  // empty area rather than a negative one.
  int left = std::min(insets_.left, width_);
  int top = std::min(insets_.top, height_);
  return ScreenRect{left, top, std::max(0, width_ - left - insets_.right),
                    std::max(0, height_ - top - insets_.bottom)};
}

void Screen::SetSafeAreaInsets(ScreenInsets insets) {
  insets_ = ScreenInsets{std::max(0, insets.left), std::max(0, insets.top),
                         std::max(0, insets.right), std::max(0, insets.bottom)};
}

}  // namespace engine
