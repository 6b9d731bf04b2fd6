#pragma once
// The whole game with the first network's stand-in kit filling every load: videos a few seconds
// long whose close button shows after one second, closed only by a tap, as a viewer does.
#include <string>

#include "FlowTest.h"
#include "engine/platform/Screen.h"
#include "game/ads/GoogleAdManager.h"
#include "sdk/sim/AdOverlay.h"

namespace game::testing {

class VideoFlowTest : public FlowTest {
 protected:
  static constexpr double kVideoSeconds = 4;
  static constexpr double kCloseButtonAfter = 1;

  std::string AdKitSettings() const override { return "fill=always,latency=0.2,duration=4,close-after=1,auto-close=no"; }

  // The configuration request and the loads finish in the background, in real time.
  bool VideoReady() {
    return FramesUntil([] { return GoogleAdManager::_googleAdManager && GoogleAdManager::_googleAdManager->AdIsLoaded(); });
  }
  sdk::sim::AdOverlay& overlay() { return sdk::sim::AdOverlay::Current(); }
  // Taps `button` once a video is ready, lets the video play for `seconds` and taps its close
  // button (the overlay's pixels run from the top left, the window's from the bottom left).
  void WatchAVideo(const std::string& button, double seconds) {
    ASSERT_TRUE(VideoReady());
    TapAt(CentreOf(button));
    ASSERT_TRUE(overlay().isCovered()) << "the video plays";
    RunFor(seconds);
    const sdk::sim::ScreenRect close = overlay().layout().CloseButton(overlay().screenSize());
    const float height = static_cast<float>(engine.Get<engine::Screen>().height());
    TapAt({close.x + close.width / 2, height - (close.y + close.height / 2)});
    Frames(2);
    ASSERT_FALSE(overlay().isCovered());
  }
  void WatchAVideoToItsEnd(const std::string& button) { WatchAVideo(button, kVideoSeconds + 0.5); }
  void CloseAVideoEarly(const std::string& button) { WatchAVideo(button, kCloseButtonAfter + 0.5); }
};

}  // namespace game::testing
