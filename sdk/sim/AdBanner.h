#pragma once
// The logic of one simulated banner: where it sits, which creative it shows (rotating at its
// slide interval on unscaled time), and what a tap on it means.
#include "sdk/sim/AdBannerEvents.h"
#include "sdk/sim/AdBannerSpec.h"
#include "sdk/sim/OverlayLayout.h"

namespace sdk::sim {

class AdBanner {
 public:
  AdBanner(const AdBannerSpec& spec, AdBannerEvents events);

  void Begin(const OverlayLayout& layout, ScreenSize screen);
  void Advance(double seconds) { shownSeconds_ += seconds > 0 ? seconds : 0; }
  void SetSlideInterval(int milliseconds) { spec_.slideIntervalMs = milliseconds; }

  ScreenRect Area(const OverlayLayout& layout, ScreenSize screen) const;
  ScreenRect DislikeButton(const OverlayLayout& layout, ScreenSize screen) const;
  // 0 … creatives - 1.
  int CreativeIndex(int creatives) const;

  const AdBannerSpec& spec() const { return spec_; }
  const AdBannerEvents& events() const { return events_; }

 private:
  AdBannerSpec spec_;
  AdBannerEvents events_;
  double shownSeconds_ = 0;
};

}  // namespace sdk::sim
