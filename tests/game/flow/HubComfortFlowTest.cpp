// The home hub on a phone: every control of every hub screen big enough and far enough from the
// next at the default size, the button size as a player sets it, nothing to press inside a
// cut-out or the margin the player keeps clear, and a tap on a building before the sign-in
// calendar has shown that opens nothing for the calendar to cover.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "HubShopFingers.h"
#include "TouchTargets.h"
#include "engine/platform/Screen.h"
#include "game/core/ChapterTotals.h"
#include "game/core/ComfortSettings.h"
#include "game/home/CanvasControl.h"

namespace game::testing {
namespace {

constexpr const char* kCanvas = "Canvas";

class HubComfortFlowTest : public OnAPhone<HubShopFingers<FlowTest>> {
 protected:
  // A player who has won every level with three stars and beaten 14 enemies: every button of the
  // level map is open and two achievement rows are ready to claim, one of them the skin reward.
  void SeedFinishedGame() {
    save().SetInt(keys::kStoryStage, 6);
    for (int level = 1; level <= 36; ++level) {
      save().SetString(keys::LevelWon(level), keys::kWonFlag);
      save().SetInt(keys::LevelStars(level), 3);
    }
    WriteChapterTotals(save());
    save().SetInt(keys::kTotalLevel, 36);
    save().SetInt(keys::kFertilizer, 260);
    save().SetInt(keys::kHeart, 40);
    save().SetInt(keys::kEnemyNum, 14);
  }

  std::vector<Target> Reachable() { return ReachableTargets(screen(), engine.Get<engine::EventSystem>(), *At(kCanvas)); }
  void ExpectComfortable(const std::string& where) { ExpectComfortableTargets(screen(), Reachable(), where); }
  Target RectOf(const std::string& path) { return ScreenRectOf(path, *ComponentAt<engine::RectTransform>(path)); }
  glm::vec2 SizeOf(const std::string& path) {
    engine.Get<engine::EventSystem>().EnsureLayout();
    const Target t = RectOf(path);
    return t.max - t.min;
  }
  void Tap(const std::string& path) {
    TapAt(CentreOf(path));
    RunFor(0.2);
  }

  // Every screen of the hub a player reaches from the home screen, each measured once it has
  // fully opened, and left by its own close button. `check` runs on each, with its name.
  template <class Check>
  void VisitEveryScreen(Check check) {
    check("home");
    Tap("Canvas/MainPanel/upPanel/SetUp");
    check("settings");
    Tap("Canvas/SetUpPanel/Card/Comfort");
    check("comfort settings");
    Tap("Canvas/ComfortPanel/Card/Close");
    Tap("Canvas/SetUpPanel/Card/Close");
    for (auto [counter, panel] : {std::pair{"fertilizer", "AddFertilizerPanel"}, {"heart", "AddHeartPanel"}}) {
      Tap(std::string("Canvas/") + counter + "/add");
      check(std::string("add ") + counter);
      Tap(std::string("Canvas/") + panel + "/Card/Close");
    }
    Tap("Canvas/MainPanel/downPanel/Level");
    RunFor(1);
    check("level map");
    Tap("Canvas/LevelPanel/return");
    RunFor(1);
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    check("shop");
    TapSkin(2);
    check("shop, a skin for fertilizer");
    ASSERT_NO_FATAL_FAILURE(CloseShop());
    ASSERT_NO_FATAL_FAILURE(OpenUpgradePanel());
    check("upgrades");
    ASSERT_NO_FATAL_FAILURE(CloseUpgradePanel());
    ASSERT_NO_FATAL_FAILURE(OpenAchievementPanel());
    check("achievements");
    // The skin reward is paid once: a second visit finds the row claimed.
    if (const std::string claim = "Canvas/AchievementPanel/Panel/List/Content/task5/Get"; Shown(claim)) {
      Tap(claim);
      RunFor(1);
      ASSERT_TRUE(Shown("Canvas/AchievementRewardPanel"));
      check("skin reward");
      Tap("Canvas/AchievementRewardPanel/get");
    }
    ASSERT_NO_FATAL_FAILURE(CloseAchievementPanel());
    check("home again");
  }
};

TEST_F(HubComfortFlowTest, EveryTouchTargetOfEveryHubScreenIsAtLeast48DpWith8DpBetweenAtTheDefaultSize) {
  SeedFinishedGame();
  ASSERT_NO_FATAL_FAILURE(LaunchIntoTheHub("HomeTwo"));
  VisitEveryScreen([&](const std::string& where) {
    ExpectComfortable(where);
    // The chapters' star counters stay in view over the level map and the calendar: no control
    // lies on them.
    for (const char* counter : {"ChapterOne", "ChapterTwo", "ChapterThree"}) {
      const Target plate = RectOf(std::string("Canvas/MainPanel/upPanel/") + counter);
      for (const Target& t : Reachable()) EXPECT_GE(Gap(t, plate), 0) << where << ": '" << t.name << "' on " << counter;
    }
  });
}

TEST_F(HubComfortFlowTest, TheSignInCalendarsDayIsAComfortableTarget) {
  save().SetInt(keys::kStoryStage, 2);
  Launch();
  ASSERT_TRUE(WaitForScene("HomeOne"));
  RunFor(1.5);
  ASSERT_TRUE(Shown("Canvas/SignPanel"));
  // Today's day and the currencies' add buttons, which stay above every panel of the hub.
  std::vector<std::string> names;
  for (const Target& t : Reachable()) names.push_back(t.name);
  EXPECT_EQ(names, (std::vector<std::string>{"fertilizer", "add", "add"}));
  ExpectComfortable("sign-in");
}

TEST_F(HubComfortFlowTest, TheButtonSizeGrowsAndShrinksTheHubsControlsAndTheyStillFit) {
  const char* controls[] = {"Canvas/MainPanel/downPanel/StartGame", "Canvas/MainPanel/downPanel/Level",
                            "Canvas/MainPanel/upPanel/SetUp", "Canvas/fertilizer/add", "Canvas/heart/add"};
  SeedFinishedGame();
  ASSERT_NO_FATAL_FAILURE(LaunchIntoTheHub("HomeTwo"));
  std::vector<glm::vec2> sizes;
  for (const char* control : controls) sizes.push_back(SizeOf(control));

  for (int percent : {130, 90}) {
    SCOPED_TRACE(std::to_string(percent) + " %");
    comfort().SetUiScalePercent(percent);
    Frames(2);
    for (size_t i = 0; i < std::size(controls); ++i) {
      const glm::vec2 size = SizeOf(controls[i]);
      EXPECT_NEAR(size.x, sizes[i].x * percent / 100.0f, 1) << controls[i];
      EXPECT_NEAR(size.y, sizes[i].y * percent / 100.0f, 1) << controls[i];
    }
    VisitEveryScreen([&](const std::string& where) {
      const std::vector<Target> targets = Reachable();
      for (size_t i = 0; i < targets.size(); ++i) {
        const Target& t = targets[i];
        EXPECT_GE(t.min.x, 0) << where << ": " << t.name;
        EXPECT_GE(t.min.y, 0) << where << ": " << t.name;
        EXPECT_LE(t.max.x, kPhoneWidth) << where << ": " << t.name;
        EXPECT_LE(t.max.y, kPhoneHeight) << where << ": " << t.name;
        for (size_t j = i + 1; j < targets.size(); ++j)
          EXPECT_GE(Gap(t, targets[j]), screen().DpToPixels(kMinGapDp) - 0.5f)
              << where << ": '" << t.name << "' and '" << targets[j].name << "'";
      }
    });
  }
  // Back to the default, the hub is as it ships.
  comfort().SetUiScalePercent(ComfortSettings::kDefaultUiScale);
  Frames(2);
  for (size_t i = 0; i < std::size(controls); ++i) EXPECT_NEAR(SizeOf(controls[i]).x, sizes[i].x, 0.01f) << controls[i];
}

TEST_F(HubComfortFlowTest, NothingToPressInsideTheCutOutOrTheMarginThePlayerKeepsClear) {
  struct Case {
    const char* name;
    engine::ScreenInsets cutOut;
    int marginDp;
  };
  const Case cases[] = {
      {"a notch on the left and a 24 dp margin", {120, 0, 0, 0}, 24},
      {"a notch on the right, no margin", {0, 0, 120, 0}, 0},
      {"the widest margin", {}, ComfortSettings::kMaxSafeMarginDp},
  };
  SeedFinishedGame();
  ASSERT_NO_FATAL_FAILURE(LaunchIntoTheHub("HomeTwo"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen().SetSafeAreaInsets(c.cutOut);
    comfort().SetSafeMarginDp(c.marginDp);
    Frames(2);
    const float margin = screen().DpToPixels(float(c.marginDp));
    const engine::ScreenRect safe = screen().safeArea();
    const glm::vec2 low(float(safe.x) + margin, float(kPhoneHeight - safe.y - safe.height) + margin);
    const glm::vec2 high(float(safe.x + safe.width) - margin, float(kPhoneHeight - safe.y) - margin);
    for (const Target& t : Reachable()) {
      EXPECT_GE(t.min.x, low.x - 0.5f) << t.name;
      EXPECT_GE(t.min.y, low.y - 0.5f) << t.name;
      EXPECT_LE(t.max.x, high.x + 0.5f) << t.name;
      EXPECT_LE(t.max.y, high.y + 0.5f) << t.name;
    }
  }
}

// WCAG's contrast of two colours (alpha left out).
float Contrast(const glm::vec4& a, const glm::vec4& b) {
  auto luminance = [](const glm::vec4& c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A price the purse does not reach keeps its red, on a cream rim that it reads against; one it
// reaches is cream on the dark rim of every light label.
TEST_F(HubComfortFlowTest, APriceReadsAgainstItsRimWhetherThePurseReachesItOrNot) {
  SeedFinishedGame();
  save().SetInt(keys::kFertilizer, 1000);
  ASSERT_NO_FATAL_FAILURE(LaunchIntoTheHub("HomeTwo"));
  auto expectReadable = [&](const std::string& path, const glm::vec4& colour) {
    auto* price = ComponentAt<engine::Text>(path);
    ASSERT_TRUE(price) << path;
    EXPECT_EQ(price->color, colour) << path;
    EXPECT_GT(price->OutlinePixels(price->resolvedFontSize(), 1), 0) << path << " has a rim";
    EXPECT_GE(Contrast(price->color, price->outlineColor), 4.5f) << path;
  };
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  const std::pair<int, glm::vec4> skins[] = {{2, kRed}, {4, kCream}, {2, kRed}};  // 3000 and 1000 fertilizer
  for (auto [skin, colour] : skins) {
    TapSkin(skin);
    expectReadable(std::string(kUnlock) + "/Price/Text", colour);
  }
  ASSERT_NO_FATAL_FAILURE(CloseShop());
  save().SetInt(keys::kHeart, 0);
  ASSERT_NO_FATAL_FAILURE(OpenUpgradePanel());
  expectReadable("Canvas/UpgradePanel/Panel/Attack/Price/Text", kCream);
  expectReadable("Canvas/UpgradePanel/Panel/Health/Price/Text", kRed);
}

TEST_F(HubComfortFlowTest, ATapOnABuildingBeforeTheSignInCalendarShowsOpensNothingForItToCover) {
  save().SetInt(keys::kStoryStage, 2);
  Launch();
  ASSERT_TRUE(WaitForScene("HomeOne"));
  ASSERT_LT(At("Canvas/SignPanel/Card")->transform().localScale.x, 0.01f) << "the calendar is still to open";
  TapBuilding("Upgrade");
  RunFor(2.5);
  ASSERT_TRUE(Shown("Canvas/SignPanel"));
  EXPECT_FALSE(Shown("Canvas/UpgradePanel"));
  EXPECT_NEAR(glm::distance(camera().position(), CanvasControl::_canvasControl->distance), 0.0f, 0.01f)
      << "the camera stays home";

  // Once today's day is claimed and the calendar has gone, the hub answers again.
  Tap("Canvas/SignPanel/Card/Days/Day1/fertilizer");
  RunFor(1.5);
  ASSERT_FALSE(Shown("Canvas/SignPanel"));
  ASSERT_NO_FATAL_FAILURE(OpenUpgradePanel());
}

}  // namespace
}  // namespace game::testing
