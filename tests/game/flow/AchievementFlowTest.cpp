// The achievement list of the real home hub, reached from a launch and a tap on the trophy: a
// fresh list, claims of the repeating rows and their rising targets, the one-time all-stars row
// with its skin reward, the heart counter after a large reward, and the counters that play itself
// raises (a level won with the built-in player, upgrades bought in the greenhouse).
#include <optional>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "HubShopFingers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/home/AchievementControl.h"
#include "game/level/UIControl.h"

namespace game::testing {
namespace {

constexpr const char* kList = "Canvas/AchievementPanel/Panel/List/Content";
constexpr const char* kRewardPanel = "Canvas/AchievementRewardPanel";
const glm::vec4 kOpenColour{1.0f, 249.0f / 255.0f, 207.0f / 255.0f, 1.0f};
const glm::vec4 kClaimedColour{253.0f / 255.0f, 228.0f / 255.0f, 1.0f, 1.0f};

// Tests write the save first, then launch, tap as a player would, and compare what the rows show
// with what the save holds. The save outlives a relaunch, which is how claims are checked across
// restarts.
class AchievementFlowTest : public HubShopFingers<FlowTest> {
 protected:
  // This hides the base class's function of the same name and adds opening the achievement list.
  // Tests that must do something else in the hub first call the base version by its qualified
  // name.
  void LaunchIntoTheHub(const char* home = "HomeOne") {
    // A fatal failure inside a helper ends only that helper, so the wrapper is needed to stop here
    // as well and not tap on a hub that never came up.
    ASSERT_NO_FATAL_FAILURE(HubShopFingers::LaunchIntoTheHub(home));
    ASSERT_NO_FATAL_FAILURE(OpenAchievementPanel());
  }
  // Closes the panel with its own button, as a player leaves it, and opens it again.
  void Reopen() {
    ASSERT_NO_FATAL_FAILURE(CloseAchievementPanel());
    ASSERT_NO_FATAL_FAILURE(OpenAchievementPanel());
  }
  std::string Row(const char* row) { return std::string(kList) + "/" + row; }
  std::string Title(const char* row) { return TextAt(Row(row) + "/TaskName"); }
  // The counts come in full-width brackets, as in "（0/10）", in both languages. Expected strings
  // must use the same characters, since ASCII brackets would not match.
  std::string Progress(const char* row) { return TextAt(Row(row) + "/TaskNum"); }
  std::string Reward(const char* row) { return TextAt(Row(row) + "/reward/Text"); }
  // 0 in progress, 1 claimable, 2 claimed, from what the row shows; -1 for any other mix.
  int State(const char* row) {
    const bool progressing = Shown(Row(row) + "/Progressing...");
    const bool claimable = Shown(Row(row) + "/Get");
    const bool complete = Shown(Row(row) + "/Complete");
    if (progressing && !claimable && !complete) return 0;
    if (!progressing && claimable && !complete) return 1;
    // A claimed row must also have hidden its reward; one that still shows it gives -1, so a
    // half-updated row fails the test.
    if (!progressing && !claimable && complete && !Shown(Row(row) + "/reward")) return 2;
    return -1;
  }
  glm::vec4 TitleColour(const char* row) { return ComponentAt<engine::Text>(Row(row) + "/TaskName")->color; }
  // The claim is a tap at the button's place on the screen, so it needs the panel open and the row
  // claimable.
  void Claim(const char* row) { TapAt(CentreOf(Row(row) + "/Get")); }
  // Names are read in child order, which is where a claimed row shows that it has moved to the
  // end.
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    engine::GameObject* list = At(kList);
    for (size_t i = 0; i < list->childCount(); ++i) names.push_back(list->child(i)->name);
    return names;
  }
};

struct FreshRow {
  const char* row;
  const char* englishTitle;
  const char* chineseTitle;
  const char* progress;
};

TEST_F(AchievementFlowTest, AFreshListShowsTheFirstTargetsInProgressInBothLanguages) {
  // The first targets follow from an empty save. The 108 stars are the three chapter totals of 36
  // each.
  const FreshRow rows[] = {
      {"task5", "get all Stars", "获得所有星星", "（0/108）"},
      {"task1", "Kill 10 enemies in any levels.", "击杀敌人 10 个.", "（0/10）"},
      {"task2", "Find 10 headwaters.", "找到水池10个.", "（0/10）"},
      {"task3", "Upgrade your ATK for 5 times.", "升级攻击力5次.", "（0/5）"},
      {"heart", "Upgrade your HP for 5 times.", "升级血量5次.", "（0/5）"},
  };
  for (bool chinese : {false, true}) {
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    if (chinese) {
      SetLanguage("zh");
      // The second pass does not launch again: it switches the language in the running game and
      // reloads scene 0, which must then lead to the Chinese hub, "HomeOne 1".
      engine.scenes().LoadScene(0);
      // The name alone is not enough: the panel may be opened only once loading has finished too.
      ASSERT_TRUE(FramesUntil([&] { return activeSceneName() == "HomeOne 1" && !engine.scenes().isLoading(); }));
      ASSERT_NO_FATAL_FAILURE(OpenAchievementPanel());
    } else {
      LaunchIntoTheHub();
    }
    EXPECT_EQ(Order(), (std::vector<std::string>{"task5", "task1", "task2", "task3", "heart"}));
    for (const FreshRow& row : rows) {
      EXPECT_EQ(Title(row.row), chinese ? row.chineseTitle : row.englishTitle) << row.row;
      EXPECT_EQ(Progress(row.row), row.progress) << row.row;
      EXPECT_EQ(State(row.row), 0) << row.row;
      EXPECT_EQ(TitleColour(row.row), kOpenColour) << row.row;
    }
    EXPECT_EQ(Reward("task5"), "skin+1");
    EXPECT_EQ(Reward("task1"), "+200");
    EXPECT_EQ(Reward("heart"), "+100");
  }
}

TEST_F(AchievementFlowTest, AClaimAtTwelveEnemiesPaysAndRaisesTheTargetToTwenty) {
  SetLanguage("zh");
  // Twelve is past the first target but short of the second. The claim pays 300 + 200 = 500 and
  // moves the target from 10 to 20, so 12/20 is in progress again.
  save().SetInt(keys::kEnemyNum, 12);
  save().SetInt(keys::kFertilizer, 300);
  LaunchIntoTheHub("HomeOne 1");
  ASSERT_EQ(State("task1"), 1);
  EXPECT_EQ(Progress("task1"), "（12/10）");
  Claim("task1");
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 500);
  EXPECT_EQ(save().GetInt(keys::kEnemyTarget), 20);
  EXPECT_EQ(Progress("task1"), "（12/20）");
  EXPECT_EQ(Title("task1"), "杀死敌人 20 个.") << "the after-claim wording";
  EXPECT_EQ(State("task1"), 0);
  // The save is right at once, but the label needs time to roll, so it is read only after 0.3
  // seconds.
  RunFor(0.3);
  EXPECT_EQ(TextAt("Canvas/fertilizer/Text"), "500") << "the counter rolled up to the new total";
  EXPECT_EQ(save().GetInt(keys::kEnemyNum), 12) << "a claim spends no progress";
}

TEST_F(AchievementFlowTest, ARowPastItsNewTargetWaitsForTheNextOpeningToBeClaimable) {
  // Twenty-five covers both the first target of 10 and the next of 20. The claim still leaves the
  // row in progress at 25/20, and only opening the list again judges it against the new target.
  save().SetInt(keys::kEnemyNum, 25);
  LaunchIntoTheHub();
  Claim("task1");
  EXPECT_EQ(State("task1"), 0);
  EXPECT_EQ(Progress("task1"), "（25/20）") << "the count is not capped";
  Reopen();
  EXPECT_EQ(State("task1"), 1);
  EXPECT_EQ(Progress("task1"), "（25/20）");
  EXPECT_EQ(Title("task1"), "Kill 20 enemies in any levels.");
}

TEST_F(AchievementFlowTest, AllStarsPayTheSkinOnceAndTheRowStaysClaimedAfterARestart) {
  save().SetInt(keys::kTotalOne, 36);
  save().SetInt(keys::kTotalTwo, 36);
  // 36 + 36 + 35 is 107, one short, so the row must not be claimable yet.
  save().SetInt(keys::kTotalThree, 35);
  LaunchIntoTheHub();
  EXPECT_EQ(State("task5"), 0) << "107 stars";

  save().SetInt(keys::kTotalThree, 36);
  // A new launch makes the home screen add up the chapters again; the test itself never writes the
  // star total.
  Launch();
  ASSERT_TRUE(WaitForScene("HomeOne"));
  ASSERT_NO_FATAL_FAILURE(OpenAchievementPanel());
  ASSERT_EQ(save().GetInt(keys::kStars), 108) << "the home screen sums the chapters";
  ASSERT_EQ(State("task5"), 1);
  const int fertilizer = save().GetInt(keys::kFertilizer);
  Claim("task5");
  // The one-time row is marked by the text "true" under its own name, where the repeating rows
  // save a higher target instead.
  EXPECT_EQ(save().GetString("task5"), "true");
  EXPECT_EQ(State("task5"), 2);
  EXPECT_EQ(TitleColour("task5"), kClaimedColour);
  EXPECT_EQ(Order().back(), "task5");
  EXPECT_EQ(save().GetInt(keys::kFertilizer), fertilizer) << "no currency";

  ASSERT_TRUE(Shown(kRewardPanel));
  // The panel grows and fades in, so the test waits 1.1 seconds before expecting full scale and
  // full opacity.
  RunFor(1.1);
  engine::GameObject* panel = At(kRewardPanel);
  EXPECT_FLOAT_EQ(panel->transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(panel->GetComponent<engine::Image>()->color.a, 1);
  // The angle is kept and compared a second later. Only a difference is asked for, so the speed of
  // the turn can change without breaking this.
  const float haloTurn = At(std::string(kRewardPanel) + "/aperture")->transform().localEulerAngles().z;
  RunFor(1);
  EXPECT_NE(At(std::string(kRewardPanel) + "/aperture")->transform().localEulerAngles().z, haloTurn) << "the halo turns";
  EXPECT_NE(At(std::string(kRewardPanel) + "/get")->transform().localScale.x, 1.0f) << "the claim button pulses";
  TapAt(CentreOf(std::string(kRewardPanel) + "/get"));
  EXPECT_EQ(save().GetInt(keys::Skin(10)), 1) << "skin 10 is owned";
  EXPECT_FALSE(Shown(kRewardPanel));

  // This launch has only the save to go by: the claimed row must be at the end from the start, and
  // the reward panel must not come back.
  Launch();
  ASSERT_TRUE(WaitForScene("HomeOne"));
  ASSERT_NO_FATAL_FAILURE(OpenAchievementPanel());
  EXPECT_EQ(Order(), (std::vector<std::string>{"task1", "task2", "task3", "heart", "task5"}));
  EXPECT_EQ(State("task5"), 2);
  EXPECT_FALSE(Shown(kRewardPanel));
  // The row that sank as the list woke took no other row's turn to wake.
  EXPECT_EQ(Title("task1"), "Kill 10 enemies in any levels.");
  EXPECT_EQ(State("task1"), 0);
}

TEST_F(AchievementFlowTest, TheSkinIsKeptWhenTheGameClosesOnTheRewardPanel) {
  save().SetInt(keys::kStars, 108);
  // The chapters are filled to match the 108 above (3 × 36), so the total stays the same when the
  // home screen sums them.
  for (std::string_view chapter : {keys::kTotalOne, keys::kTotalTwo, keys::kTotalThree}) save().SetInt(chapter, 36);
  LaunchIntoTheHub();
  Claim("task5");
  ASSERT_TRUE(Shown(kRewardPanel));
  // The game restarts without a tap on the panel's button, which shows that owning the skin does
  // not depend on that tap.
  Launch();
  ASSERT_TRUE(WaitForScene("HomeOne"));
  EXPECT_EQ(save().GetInt(keys::Skin(10)), 1);
  EXPECT_FALSE(Shown(kRewardPanel));
}

// One case of the heart counter: the hearts held before the reward, the label right after the
// claim, and the label once a roll has had time to finish.
struct HeartReward {
  int held;
  const char* counterAtOnce;
  const char* counterAfterRoll;
};

// The parameter comes through WithParamInterface because the fixture already derives from a test
// class; TestWithParam would bring in a second Test base.
class HeartRewardFlowTest : public AchievementFlowTest, public ::testing::WithParamInterface<HeartReward> {};

TEST_P(HeartRewardFlowTest, AHeartRewardRollsTheCounterUnlessItPassesNineThousandNineHundredNinetyNine) {
  // Five upgrades just meet the first target of 5; the claim then raises it to 10.
  save().SetInt(keys::kHpNum, 5);
  save().SetInt(keys::kHeart, GetParam().held);
  LaunchIntoTheHub();
  ASSERT_EQ(State("heart"), 1);
  Claim("heart");
  EXPECT_EQ(save().GetInt(keys::kHeart), GetParam().held + 100);
  EXPECT_EQ(save().GetInt(keys::kHpTank), 10);
  EXPECT_EQ(TextAt("Canvas/heart/Text"), GetParam().counterAtOnce);
  RunFor(0.3);
  EXPECT_EQ(TextAt("Canvas/heart/Text"), GetParam().counterAfterRoll);
}

// From 9950 the reward makes 10050, which is past 9999, so the label turns to "10k" at once. From
// 9000 it makes 9100, so the label still reads "9000" after the tap and rolls up.
INSTANTIATE_TEST_SUITE_P(Totals, HeartRewardFlowTest,
                         ::testing::Values(HeartReward{9950, "10k", "10k"}, HeartReward{9000, "9000", "9100"}),
                         [](const ::testing::TestParamInfo<HeartReward>& info) {
                           // The held amount names each case, such as From9950. It must differ
                           // between cases, because test names have to be unique.
                           return "From" + std::to_string(info.param.held);
                         });

TEST_F(AchievementFlowTest, UpgradesBoughtInTheHubCountTowardTheirRows) {
  // Both purchases need currency; without it the taps would buy nothing and the rows would stay at
  // 0/5.
  save().SetInt(keys::kFertilizer, 100);
  save().SetInt(keys::kHeart, 50);
  // The base version leaves the achievement list closed, so the upgrades can be bought first and
  // the list opened afterwards with the new counts.
  ASSERT_NO_FATAL_FAILURE(HubShopFingers::LaunchIntoTheHub());
  ASSERT_NO_FATAL_FAILURE(OpenUpgradePanel());
  TapAt(CentreOf("Canvas/UpgradePanel/Panel/Attack/Button"));
  TapAt(CentreOf("Canvas/UpgradePanel/Panel/Health/Button"));
  ASSERT_NO_FATAL_FAILURE(CloseUpgradePanel());
  ASSERT_NO_FATAL_FAILURE(OpenAchievementPanel());
  EXPECT_EQ(Progress("task3"), "（1/5）");
  EXPECT_EQ(Progress("heart"), "（1/5）");
}

// A level won by the built-in player from the hub's start button, back to the hub by the win
// card's home button.
TEST_F(AchievementFlowTest, ALevelWonInPlayCountsItsEnemiesAndItsFirstClear) {
  // With 2 saved here, the hub's start button leads to scene "2".
  save().SetInt(keys::kTotalLevel, 2);
  ASSERT_NO_FATAL_FAILURE(HubShopFingers::LaunchIntoTheHub());
  TapAt(CentreOf("Canvas/MainPanel/downPanel/StartGame"));
  ASSERT_TRUE(WaitForScene("2"));
  AutoPlayer player(engine);
  std::optional<AutoPlayer::Outcome> outcome;
  int defeated = 0;
  ASSERT_TRUE(FramesUntil(
      [&] {
        // The count adds ordinary enemies and bosses. It is copied on each pass while the level's
        // control exists, so the last value is still at hand once the level has been left.
        if (UIControl* level = UIControl::_uiControl.get()) defeated = level->enemyNum + level->enemyBoss;
        outcome = player.Step();
        return outcome.has_value();
      },
      600));
  ASSERT_TRUE(outcome->won);
  // Without this check a run that defeated nobody would pass the comparison with the save as 0
  // against 0.
  ASSERT_GT(defeated, 0);
  ASSERT_TRUE(player.TapResult("home"));
  ASSERT_TRUE(WaitForScene("HomeOne"));
  ASSERT_NO_FATAL_FAILURE(OpenAchievementPanel());
  // The save began without any enemies counted, so the total must equal this one level's count
  // exactly.
  EXPECT_EQ(save().GetInt(keys::kEnemyNum), defeated);
  EXPECT_EQ(Progress("task1"), "（" + std::to_string(defeated) + "/10）");
  // The first clear of a level counts as one headwater found, however many enemies it held.
  EXPECT_EQ(Progress("task2"), "（1/10）");
}

}  // namespace
}  // namespace game::testing
