/*
 * Works out a banner's place and current creative from its options, the screen layout and the time
 * it has been shown. Advance adds up that time, and CreativeIndex derives the index from the total
 * instead of storing it.
 */
#include "sdk/sim/AdBanner.h"

#include <cmath>

namespace sdk::sim {

AdBanner::AdBanner(const AdBannerOptions& options, AdBannerEvents events) : options_(options), events_(std::move(events)) {}

void AdBanner::Begin(const OverlayLayout& layout, ScreenSize screen) {
  ScreenRect area = Area(layout, screen);
  float dp = layout.PixelsPerDp(screen);
  if (events_.shown && dp > 0) events_.shown(area.width / dp, area.height / dp);
}

ScreenRect AdBanner::Area(const OverlayLayout& layout, ScreenSize screen) const {
  float dp = layout.PixelsPerDp(screen);
  // Guards the division when the layout gives no usable scale.
  float fullWidthDp = dp > 0 ? screen.width / dp : 0;
  float width = options_.widthDp.value_or(fullWidthDp);
  float height = options_.heightDp.value_or(layout.SmartBannerHeightDp(screen));
  return layout.BottomBanner(screen, width, height);
}

ScreenRect AdBanner::DislikeButton(const OverlayLayout& layout, ScreenSize screen) const {
  if (!options_.hasDislikeButton) return {};
  return layout.DislikeButton(screen, Area(layout, screen));
}

int AdBanner::CreativeIndex(int creatives) const {
  if (options_.slideIntervalMs <= 0 || creatives <= 1) return 0;
  // At 3000 ms and 7.5 s shown, 2 slides have passed: index 2 of three creatives, index 0 of two.
  long slides = static_cast<long>(std::floor(shownSeconds_ * 1000.0 / options_.slideIntervalMs));
  return static_cast<int>(slides % creatives);
}

}  // namespace sdk::sim
