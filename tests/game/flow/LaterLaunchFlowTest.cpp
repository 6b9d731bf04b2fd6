// Launches after the first story: the loading scene fills its bar and opens the home hub that the
// player's progress and language call for, and from the hub the start button and the level map
// lead into the levels.
#include <string>

#include "FlowTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/home/CanvasControl.h"
#include "game/home/LevelSelect.h"
#include "game/shell/Loading.h"

namespace game::testing {
namespace {

// Starts the game on a prepared save and follows it from the loading scene to a home hub, then
// from the hub into a level. One fixture seeds progress and language per route, steps the loading
// scene frame by frame and then inspects the hub that opened. The other seeds a player past the
// first story, launches to the hub and taps into a level. Both write the save before loading any
// scene, because the hub and the map are built from what it holds.
constexpr const char* kMap = "Canvas/LevelPanel/bg/Map/Content";

struct Route {
  const char* what;
  bool levelTwentyFiveWon;
  const char* language;
  const char* home;
  const char* island;
  const char* levelLabel;
};

class LaterLaunchFlowTest : public FlowTest, public ::testing::WithParamInterface<Route> {};

TEST_P(LaterLaunchFlowTest, TheBarFillsAndTheHomeHubOfTheProgressAndLanguageOpens) {
  const Route& route = GetParam();
  SetLanguage(route.language);
  save().SetInt(keys::kStoryStage, 2);
  save().SetInt(keys::kTotalLevel, 3);
  // A star on level 25 is what separates the HomeTwo routes from the HomeOne ones. The total level
  // stays 3 in all four, so the label still reads level 3 after that win.
  if (route.levelTwentyFiveWon) save().SetInt(keys::LevelStars(25), 1);

  engine.scenes().LoadScene(0);
  Frames(1);
  auto* bar = ComponentAt<engine::Slider>("Canvas/Bar");
  auto* percent = ComponentAt<engine::Text>("Canvas/Bar/Percent");
  ASSERT_TRUE(bar && percent);
  float lastValue = 0;
  // The condition doubles as the per-frame check. It tests the scene name first, because bar and
  // percent point into the loading scene and must not be read once another scene is active. What
  // lastValue holds afterwards is therefore the bar's final reading.
  ASSERT_TRUE(FramesUntil([&] {
    if (activeSceneName() != "Loading") return true;
    EXPECT_GE(bar->value, lastValue) << "the bar only fills";
    lastValue = bar->value;
    EXPECT_EQ(percent->text, Loading::PercentText(bar->value));
    return false;
  }));
  EXPECT_EQ(lastValue, 1.0f) << "the bar was full before the hub took over";

  ASSERT_TRUE(WaitForScene(route.home));
  ASSERT_TRUE(CanvasControl::_canvasControl);
  EXPECT_EQ(ComponentAt<engine::MeshRenderer>("Hub/Island")->model, route.island);
  EXPECT_GT(At("Hub/MainCactus")->childCount(), 0u) << "the hub's hero wears its skin";
  for (const char* building : {"Hub/Shop", "Hub/Upgrade", "Hub/Achievement"}) EXPECT_TRUE(Shown(building)) << building;
  EXPECT_EQ(TextAt("Canvas/MainPanel/downPanel/LevelLabel/Text"), route.levelLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, LaterLaunchFlowTest,
    ::testing::Values(Route{"StageTwo", false, "en", "HomeOne", "Models/Hub/home_one", "Level 3"},
                      Route{"StageTwoChinese", false, "zh", "HomeOne 1", "Models/Hub/home_one", "关卡 3"},
                      Route{"LevelTwentyFiveWon", true, "en", "HomeTwo", "Models/Hub/home_two", "Level 3"},
                      Route{"LevelTwentyFiveWonChinese", true, "zh", "HomeTwo 1", "Models/Hub/home_two", "关卡 3"}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.what); });

class HubToLevelFlowTest : public FlowTest {
 protected:
  void LaunchIntoTheHub() {
    save().SetInt(keys::kStoryStage, 2);
    // With the day's sign-in already claimed the calendar stays closed, so taps reach the hub.
    SignedInToday();
    Launch();
    ASSERT_TRUE(WaitForScene("HomeOne"));
  }
  void Win(int level, int stars) {
    save().SetString(keys::LevelWon(level), keys::kWonFlag);
    save().SetInt(keys::LevelStars(level), stars);
  }
  engine::GameObject* MapButton(int level) { return At(std::string(kMap) + "/" + std::to_string(level)); }
  // Needs a level that has a button on the map; both the selection flag and the enabled button
  // must agree.
  bool Playable(int level) {
    engine::GameObject* button = MapButton(level);
    return button->GetComponent<LevelSelect>()->isSelect && button->GetComponent<engine::Button>()->enabled();
  }
};

TEST_F(HubToLevelFlowTest, TheStartButtonPlaysTheCurrentLevel) {
  save().SetInt(keys::kTotalLevel, 2);
  LaunchIntoTheHub();
  TapAt(CentreOf("Canvas/MainPanel/downPanel/StartGame"));
  ASSERT_TRUE(WaitForScene("2"));
  EXPECT_TRUE(At("Level/Objects/Hero")) << "the real level 2 is in play";
}

TEST_F(HubToLevelFlowTest, TheLevelMapOpensWonLevelsAndTheirSuccessorsAndATapPlaysOne) {
  Win(1, 3);
  Win(2, 1);
  LaunchIntoTheHub();
  TapAt(CentreOf("Canvas/MainPanel/downPanel/Level"));
  RunFor(1.1);
  // Levels 1 and 2 are won and 3 follows a won level; 4, 5 and 13 each follow a level without a
  // win.
  for (int level : {1, 2, 3}) EXPECT_TRUE(Playable(level)) << level;
  for (int level : {4, 5, 13}) EXPECT_FALSE(Playable(level)) << level;

  TapAt(CentreOf(std::string(kMap) + "/3"));
  ASSERT_TRUE(WaitForScene("3"));
  EXPECT_EQ(save().GetInt(keys::kNowLevel), 3);
  EXPECT_TRUE(At("Level/Objects/Hero")) << "the real level 3 is in play";
}

}  // namespace
}  // namespace game::testing
