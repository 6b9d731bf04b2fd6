// A video advertisement on screen when the game goes away and comes back: the video goes on as
// its network left it, and the level pauses only once it is over and the player leaves again.
#include <string>

#include "VideoFlowTest.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "game/level/UIControl.h"

namespace game::testing {
namespace {

constexpr const char* kSkip = "Level/StoryPanel/StoryCanvas/PlotPanel/Plot03/SkipCorner/Skip";

class InterruptedVideoFlowTest : public VideoFlowTest {};

TEST_F(InterruptedVideoFlowTest, AVideoShowingIsLeftAloneByTheInterruption) {
  save().SetInt(keys::kStoryStage, 2);
  save().SetInt(keys::kNowLevel, 13);
  save().SetInt(keys::kTotalLevel, 13);
  SignedInToday();
  Launch();
  engine.scenes().LoadSceneAsync(13);
  ASSERT_TRUE(WaitForScene("13"));
  ASSERT_EQ(OpenDialogue(), "Plot03");
  ASSERT_TRUE(VideoReady());
  TapAt(CentreOf(kSkip));
  ASSERT_TRUE(overlay().isCovered());
  const float timeScale = engine::Time::timeScale();

  auto& app = engine.Get<engine::Application>();
  app.Pause();
  RunFor(1);
  app.Resume();
  Frames(3);
  EXPECT_TRUE(overlay().isCovered()) << "the video still shows";
  EXPECT_FALSE(Shown("Level/PauseCanvas/Cover"));
  EXPECT_FALSE(Shown("Level/Objects/Canvas/SetUpPanel"));
  EXPECT_EQ(engine::Time::timeScale(), timeScale);

  // Watched to its end, it pays the skip as ever; the next time away pauses the level.
  RunFor(kVideoSeconds);
  const sdk::sim::ScreenRect close = overlay().layout().CloseButton(overlay().screenSize());
  const float height = static_cast<float>(engine.Get<engine::Screen>().height());
  TapAt({close.x + close.width / 2, height - (close.y + close.height / 2)});
  ASSERT_TRUE(FramesUntil([&] { return !overlay().isCovered() && OpenDialogue().empty(); }));
  RunFor(1);
  ASSERT_TRUE(Shown(kHud));
  app.Pause();
  app.Resume();
  Frames(2);
  EXPECT_TRUE(Shown("Level/Objects/Canvas/SetUpPanel"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
}  // namespace game::testing
