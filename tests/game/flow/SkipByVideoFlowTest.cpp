// The opening dialogue of a fresh install skipped through a rewarded video of the first network's
// stand-in kit: a video closed before its end pays nothing and the dialogue stays, one watched to
// its end skips the dialogue to the help panel, exactly as its last tap would.
#include <string>

#include "VideoFlowTest.h"

namespace game::testing {
namespace {

class SkipByVideoFlowTest : public VideoFlowTest {
 protected:
  const std::string skip = std::string(kPlotPanel) + "/Plot01/SkipCorner/Skip";
};

TEST_F(SkipByVideoFlowTest, OnlyAVideoWatchedToTheEndSkipsTheDialogue) {
  Launch();
  ASSERT_EQ(activeSceneName(), "1");
  ASSERT_EQ(OpenDialogue(), "Plot01");

  CloseAVideoEarly(skip);
  EXPECT_EQ(OpenDialogue(), "Plot01") << "nothing paid: the dialogue stays";
  EXPECT_FALSE(Shown("Level/StoryPanel/HelpCanvas/HelpPanel"));

  WatchAVideoToItsEnd(skip);
  EXPECT_EQ(OpenDialogue(), "");
  EXPECT_TRUE(Shown("Level/StoryPanel/HelpCanvas/HelpPanel")) << "the help follows, as after the last line";
  EXPECT_FALSE(Shown("Level/Objects")) << "the level comes back when the help closes";
}

}  // namespace
}  // namespace game::testing
