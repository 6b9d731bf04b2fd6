// The titles of the achievement rows: the Chinese wording differs between a row's start and a
// claim (spacing, and the enemy row's verb); the English one does not.
#include <gtest/gtest.h>

#include "game/home/AchievementControl.h"

namespace game::testing {
namespace {

// Calls the static text builders of `AchievementControl` directly, without an engine or a scene,
// and compares whole strings, so spaces and full stops count. A table takes four tags through the
// start and claim titles, with the last argument choosing Chinese (true) or English (false). Star
// rows and unknown tags are checked separately, for the start title only.
struct Titles {
  const char* tag;
  int target;
  const char* chineseAtStart;
  const char* chineseClaimed;
  const char* english;
};

TEST(AchievementTitles, EachTagHasItsStartAndAfterClaimWordingInBothLanguages) {
  const Titles rows[] = {
      {"Enemy", 20, "击杀敌人 20 个.", "杀死敌人 20 个.", "Kill 20 enemies in any levels."},
      {"Water", 30, "找到水池30个.", "找到水池 30 个.", "Find 30 headwaters."},
      {"RewardATK", 10, "升级攻击力10次.", "升级攻击力 10 次.", "Upgrade your ATK for 10 times."},
      {"RewardHp", 15, "升级血量15次.", "升级血量 15 次.", "Upgrade your HP for 15 times."},
  };
  for (const Titles& row : rows) {
    EXPECT_EQ(AchievementControl::StartTitle(row.tag, row.target, true), row.chineseAtStart) << row.tag;
    EXPECT_EQ(AchievementControl::ClaimedTitle(row.tag, row.target, true), row.chineseClaimed) << row.tag;
    EXPECT_EQ(AchievementControl::StartTitle(row.tag, row.target, false), row.english) << row.tag;
    EXPECT_EQ(AchievementControl::ClaimedTitle(row.tag, row.target, false), row.english) << row.tag;
  }
  // The star title carries no number: the 108 passed in does not appear in either language.
  EXPECT_EQ(AchievementControl::StartTitle("Star", 108, true), "获得所有星星");
  EXPECT_EQ(AchievementControl::StartTitle("Star", 108, false), "get all Stars");
  EXPECT_EQ(AchievementControl::StartTitle("Untagged", 5, false), "") << "other tags keep the scene's title";
}

TEST(AchievementProgress, FullWidthParenthesesAroundAnUncappedCount) {
  // A count past its target is shown as it is, so 25 of 10 stays 25.
  EXPECT_EQ(AchievementControl::ProgressText(0, 10), "（0/10）");
  EXPECT_EQ(AchievementControl::ProgressText(25, 10), "（25/10）");
}

}  // namespace
}  // namespace game::testing
