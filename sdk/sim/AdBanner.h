#pragma once
// The logic of one simulated banner: where it sits, which creative it shows (rotating at its
// slide interval on unscaled time), and what a tap on it means.
#include "sdk/sim/AdBannerEvents.h"
#include "sdk/sim/AdBannerOptions.h"
#include "sdk/sim/OverlayLayout.h"

namespace sdk::sim {

class AdBanner {
 public:
  AdBanner(const AdBannerOptions& options, AdBannerEvents events);

  void Begin(const OverlayLayout& layout, ScreenSize screen);
  void Advance(double seconds) { shownSeconds_ += seconds > 0 ? seconds : 0; }
  void SetSlideInterval(int milliseconds) { options_.slideIntervalMs = milliseconds; }

  ScreenRect Area(const OverlayLayout& layout, ScreenSize screen) const;
  ScreenRect DislikeButton(const OverlayLayout& layout, ScreenSize screen) const;
  // 0 … creatives - 1.
  int CreativeIndex(int creatives) const;

  const AdBannerOptions& options() const { return options_; }
  const AdBannerEvents& events() const { return events_; }

 private:
  AdBannerOptions options_;
  AdBannerEvents events_;
  double shownSeconds_ = 0;
};

}  // namespace sdk::sim
