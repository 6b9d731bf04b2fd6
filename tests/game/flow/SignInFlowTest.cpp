// The sign-in calendar as a player meets it: launched from the loading scene the morning after a
// claim, the calendar opens over the hub, a finger claims the pulsing day, and the next launch
// the same day finds it done while the launch after midnight offers the day after.
#include "FlowTest.h"
#include "game/home/SignInBtn.h"

namespace game::testing {
namespace {

constexpr const char* kDayFour = "Canvas/SignPanel/Card/Days/Day4/fertilizer";
constexpr const char* kDayFive = "Canvas/SignPanel/Card/Days/Day5/heart";

class SignInFlowTest : public FlowTest {
 protected:
  void LaunchAt(const char* now) {
    SetNow(now);
    Launch();
    ASSERT_TRUE(WaitForScene("HomeOne"));
    RunFor(1.5);
  }
  bool Claimable(const char* day) { return At(day)->child(SignInBtn::kClaimableChild)->activeSelf(); }
};

TEST_F(SignInFlowTest, ALaunchOpensTheCalendarAndAFingerClaimsTheDay) {
  save().SetInt(keys::kStoryStage, 2);
  save().SetInt(keys::kSignNum, 3);
  save().SetString(keys::kSignData, "2027-01-04T23:59:00");
  save().SetInt(keys::kFertilizer, 120);
  LaunchAt("2027-01-05T00:01:00");
  ASSERT_TRUE(Shown("Canvas/SignPanel"));
  ASSERT_TRUE(Claimable(kDayFour));
  EXPECT_EQ(TextAt("Canvas/fertilizer/Text"), "120");

  TapAt(CentreOf(kDayFour));
  RunFor(2);
  EXPECT_FALSE(Shown("Canvas/SignPanel"));
  EXPECT_EQ(TextAt("Canvas/fertilizer/Text"), "520");
  EXPECT_EQ(save().GetInt(keys::kSignNum), 4);
  EXPECT_EQ(save().GetString(keys::kSignData).substr(0, 10), "2027-01-05");

  // The rest of the hub takes taps again: the level map opens.
  TapAt(CentreOf("Canvas/MainPanel/downPanel/Level"));
  RunFor(1.2);
  EXPECT_TRUE(Shown("Canvas/LevelPanel"));

  LaunchAt("2027-01-05T21:00:00");
  EXPECT_FALSE(Shown("Canvas/SignPanel")) << "claimed today";
  LaunchAt("2027-01-06T07:00:00");
  EXPECT_TRUE(Shown("Canvas/SignPanel"));
  EXPECT_TRUE(Claimable(kDayFive));
}

}  // namespace
}  // namespace game::testing
