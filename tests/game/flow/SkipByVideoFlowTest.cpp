// The opening dialogue of a fresh install skipped through a rewarded video of the first network's
// stand-in kit: a video closed before its end pays nothing and the dialogue stays, one watched to
// its end skips the dialogue to the help panel, exactly as its last tap would.
#include <string>

#include "FlowTest.h"
#include "engine/platform/Screen.h"
#include "game/ads/GoogleAdManager.h"
#include "sdk/sim/AdOverlay.h"

namespace game::testing {
namespace {

constexpr double kVideoSeconds = 4;
constexpr double kCloseButtonAfter = 1;

class SkipByVideoFlowTest : public FlowTest {
 protected:
  std::string AdKitSettings() const override { return "fill=always,latency=0.2,duration=4,close-after=1,auto-close=no"; }

  // The configuration request and the loads finish in the background, in real time.
  bool VideoReady() {
    return FramesUntil([] { return GoogleAdManager::_googleAdManager && GoogleAdManager::_googleAdManager->AdIsLoaded(); });
  }
  sdk::sim::AdOverlay& overlay() { return sdk::sim::AdOverlay::Current(); }
  void TapSkip() { TapAt(CentreOf(std::string(kPlotPanel) + "/Plot01/SkipCorner/Skip")); }
  // The card's close button, as the window reports a finger on it (from the bottom left).
  void TapTheVideosClose() {
    const sdk::sim::ScreenRect close = overlay().layout().CloseButton(overlay().screenSize());
    const float height = static_cast<float>(engine.Get<engine::Screen>().height());
    TapAt({close.x + close.width / 2, height - (close.y + close.height / 2)});
  }
};

TEST_F(SkipByVideoFlowTest, OnlyAVideoWatchedToTheEndSkipsTheDialogue) {
  Launch();
  ASSERT_EQ(activeSceneName(), "1");
  ASSERT_EQ(OpenDialogue(), "Plot01");
  ASSERT_TRUE(VideoReady()) << "the network is chosen and its first video loads";

  // Closed before its end: nothing is paid, the dialogue is still there and still takes taps.
  TapSkip();
  ASSERT_TRUE(overlay().isCovered()) << "the video plays";
  RunFor(kCloseButtonAfter + 0.5);
  TapTheVideosClose();
  Frames(2);
  ASSERT_FALSE(overlay().isCovered());
  EXPECT_EQ(OpenDialogue(), "Plot01");
  EXPECT_FALSE(Shown("Level/StoryPanel/HelpCanvas/HelpPanel"));
  ASSERT_TRUE(VideoReady()) << "the next video loads";

  // Watched to its end: the dialogue ends and the help panel follows, as after the last line.
  TapSkip();
  ASSERT_TRUE(overlay().isCovered());
  RunFor(kVideoSeconds + 0.5);
  TapTheVideosClose();
  Frames(2);
  EXPECT_FALSE(overlay().isCovered());
  EXPECT_EQ(OpenDialogue(), "");
  EXPECT_TRUE(Shown("Level/StoryPanel/HelpCanvas/HelpPanel"));
  EXPECT_FALSE(Shown("Level/Objects")) << "the level comes back when the help closes";
}

}  // namespace
}  // namespace game::testing
