// Which levels tell their part of the story at which story stage, seen through the game's own
// level prefab and its story panel: a small level scene (ground, goal) placed under the names of
// the story levels and their neighbours.
#include <string>

#include "tests/game/story/DialogueOnScreen.h"
#include "tests/game/support/GameTest.h"
#include "engine/scene/Time.h"
#include "game/core/SaveKeys.h"
#include "game/level/PlayerControl.h"
#include "game/story/Plot.h"

namespace game::testing {
namespace {

constexpr const char* kPlotPanel = "Level/StoryPanel/StoryCanvas/PlotPanel";

class StoryScheduleFlowTest : public GameTest {
 protected:
  bool Shown(const std::string& path) { return At(path) && At(path)->activeInHierarchy(); }
  std::string OpenDialogue() { return story_test::DialogueOnScreen(At(kPlotPanel)); }
  void Open(const std::string& level, int stage) {
    save().SetInt(keys::kStoryStage, stage);
    ASSERT_TRUE(LoadScene(level, "StoryLevel"));
  }
  // Ends whatever opening dialogue there is the way its last tap does.
  void PastTheOpeningDialogue() {
    if (std::string open = OpenDialogue(); !open.empty())
      At(std::string(kPlotPanel) + "/" + open)->GetComponent<Plot>()->SkipAds();
    Frames(1);
  }
  void ReachTheGoal() {
    PlayerControl::playerControl->transform().SetPosition(At("Goal")->transform().position());
    Frames(2, engine::Time::kFixedDeltaTime);
  }
};

struct Moment {
  const char* level;
  int stage;
  const char* opening;  // "" when the level starts at once
  const char* closing;  // "" when the goal wins at once
};

TEST_F(StoryScheduleFlowTest, EachStoryLevelTellsItsPartOnlyAtItsStage) {
  const Moment moments[] = {
      {"13", 2, "Plot03", "Plot04"}, {"23", 3, "", "Plot05"}, {"25", 4, "Plot06", ""}, {"35", 5, "", "Plot07"},
      // The same levels a stage early or late, and their neighbours at the stage they wait for.
      {"13", 1, "", ""}, {"13", 3, "", ""}, {"23", 2, "", ""}, {"23", 4, "", ""}, {"25", 3, "", ""},
      {"25", 5, "", ""}, {"35", 4, "", ""}, {"35", 6, "", ""}, {"14", 2, "", ""}, {"24", 3, "", ""},
      {"26", 4, "", ""}, {"34", 5, "", ""},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(std::string("level ") + m.level + " at stage " + std::to_string(m.stage));
    Open(m.level, m.stage);
    EXPECT_EQ(OpenDialogue(), m.opening);
    EXPECT_EQ(Shown("Level/Objects"), *m.opening == '\0') << "the level waits for its opening dialogue";
    if (*m.opening) {
      const Plot& plot = *At(std::string(kPlotPanel) + "/" + m.opening)->GetComponent<Plot>();
      EXPECT_GT(plot.textList.size(), 2u) << "the dialogue has its script";
    }
    PastTheOpeningDialogue();
    EXPECT_TRUE(Shown("Level/Objects/Canvas"));

    ReachTheGoal();
    EXPECT_EQ(OpenDialogue(), m.closing);
    EXPECT_EQ(Shown("Level/Objects/Canvas/WinPanel"), *m.closing == '\0') << "the win waits for the closing dialogue";
  }
}

}  // namespace
}  // namespace game::testing
