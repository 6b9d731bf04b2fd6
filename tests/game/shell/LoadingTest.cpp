// The loading scene: where each launch goes, and what the screen shows while it waits.
#include "tests/game/home/HubTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/shell/Loading.h"

namespace game::testing {
namespace {

// Starts the game at scene 0 with chosen saved values and language, then checks which scene
// replaces Loading, what has been saved by then and how long the full bar stays up. The
// destinations are stubs, so the tests look at the active scene's name and not at its contents.
// Language and saved values have to be set before the launch, since the route is chosen during it.
// The percent text is tested by itself, without a scene.
TEST(LoadingPercentText, ShowsTheShortestDecimalOfTheProgressTimesAHundred) {
  // 0.455 and 0.333 have no exact float, yet the text must read 45.5% and 33.3% without stray
  // digits. Whole results carry no decimal point, so 0.25 gives 25%.
  const std::pair<float, const char*> cases[] = {
      {0.455f, "45.5%"}, {0.0f, "0%"}, {0.1f, "10%"}, {0.25f, "25%"}, {0.333f, "33.3%"}, {0.9f, "90%"}, {1.0f, "100%"},
  };
  for (auto [progress, text] : cases) EXPECT_EQ(Loading::PercentText(progress), text) << progress;
}

class LoadingTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // These are the destinations of the routes below; a route to another scene needs its name
    // added here.
    Stub({"1", "HomeOne", "HomeOne 1", "HomeTwo", "HomeTwo 1"});
  }
  // Starts the game as it starts on a phone and runs until the loading scene has handed over.
  void Launch() {
    engine.scenes().LoadScene(0);
    Frames(1);
    ASSERT_EQ(activeSceneName(), "Loading");
    ASSERT_TRUE(FramesUntil([&] { return activeSceneName() != "Loading"; }));
  }
};

struct Route {
  const char* what;
  // An empty value leaves the key unsaved, as on a fresh install; this is not the same start as a
  // saved stage 1, though both lead to level 1.
  std::optional<int> storyStage;
  bool levelTwentyFiveWon;
  const char* language;
  const char* destination;
};

class LaunchRouteTest : public LoadingTest, public ::testing::WithParamInterface<Route> {};

TEST_P(LaunchRouteTest, GoesWhereTheStoryStageProgressAndLanguageSay) {
  const Route& route = GetParam();
  SetLanguage(route.language);
  if (route.storyStage) save().SetInt(keys::kStoryStage, *route.storyStage);
  if (route.levelTwentyFiveWon) save().SetInt(keys::LevelStars(25), 1);
  Launch();
  EXPECT_EQ(activeSceneName(), route.destination);
  // A fresh install must read stage 1 after the launch; a stage saved earlier must come through
  // unchanged.
  EXPECT_EQ(save().GetInt(keys::kStoryStage), route.storyStage.value_or(1));
  const bool firstLevel = std::string(route.destination) == "1";
  EXPECT_EQ(save().HasKey(keys::kNowLevel), firstLevel) << "only the first-level route writes the current level";
  if (firstLevel) {
    EXPECT_EQ(save().GetInt(keys::kNowLevel), 1);
  }
}

// Stage 1 outranks the rest: it leads to level 1 even with level 25 won, and in either language.
// The first field becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Launches, LaunchRouteTest,
    ::testing::Values(Route{"FreshInstall", std::nullopt, false, "en", "1"},
                      Route{"FreshInstallChinese", std::nullopt, false, "zh", "1"},
                      Route{"StillAtTheFirstStage", 1, true, "en", "1"},
                      Route{"StageTwo", 2, false, "en", "HomeOne"},
                      Route{"StageTwoChinese", 2, false, "zh", "HomeOne 1"},
                      Route{"LevelTwentyFiveWon", 4, true, "en", "HomeTwo"},
                      Route{"LevelTwentyFiveWonChinese", 4, true, "zh", "HomeTwo 1"}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.what); });

TEST_F(LoadingTest, AReadySceneWaitsTwoSecondsBehindAFullBar) {
  save().SetInt(keys::kStoryStage, 2);
  // Launch is not used because it runs until the loading scene is gone, and the bar has to be
  // watched before that.
  engine.scenes().LoadScene(0);
  Frames(1);
  auto* bar = ComponentAt<engine::Slider>("Canvas/Bar");
  auto* percent = ComponentAt<engine::Text>("Canvas/Bar/Percent");
  ASSERT_TRUE(bar && percent);
  ASSERT_TRUE(FramesUntil([&] { return bar->value == 1.0f; }));
  const double readyAt = engine::Time::unscaledTime();
  EXPECT_EQ(percent->text, "100%");

  ASSERT_TRUE(FramesUntil([&] { return activeSceneName() != "Loading"; }));
  const double shownFor = engine::Time::unscaledTime() - readyAt;
  EXPECT_EQ(activeSceneName(), "HomeOne");
  EXPECT_GE(shownFor, 2.0);
  // 3.0 / 60 is 0.05 s, so the handover must come between 2.0 and 2.05 s after the bar filled.
  EXPECT_LT(shownFor, 2.0 + 3.0 / 60) << "the scene takes over within a frame or two of the release";
}

// The route reads the data manager's language flag, which the manager sets before its first
// frame; the loading routine must not choose before that, whichever of the two starts first.
TEST_F(LoadingTest, ChoosesAfterTheLanguageTestWhicheverComponentStartsFirst) {
  SetLanguage("zh");
  save().SetInt(keys::kStoryStage, 3);
  // Loading is added first, the harder order. Choosing before the flag is set would lead to
  // HomeOne, and the wait below would never see "HomeOne 1".
  engine::GameObject::Create("Canvas")->AddComponent<Loading>();
  engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  ASSERT_TRUE(FramesUntil([&] { return activeSceneName() == "HomeOne 1"; }));
}

TEST_F(LoadingTest, TheLongLivedServicesStayForTheNextScene) {
  SetLanguage("zh");
  save().SetInt(keys::kStoryStage, 2);
  Launch();
  ASSERT_TRUE(DataManager::dataManager);
  EXPECT_TRUE(DataManager::dataManager->languageIsChinese);
  EXPECT_TRUE(engine::GameObject::Find("Localization"));
  EXPECT_FALSE(engine::GameObject::Find("Canvas")) << "the loading screen itself is gone";
}

}  // namespace
}  // namespace game::testing
