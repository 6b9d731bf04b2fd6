// Shared rules over the saved keys: level numbers from scene names, the chapter star totals and
// the choice of home scene.
#include <gtest/gtest.h>

#include "engine/save/SaveStore.h"
#include "game/core/ChapterTotals.h"
#include "game/core/HomeScene.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {

// These tests need no scene: they call the level number, key and home scene rules directly,
// handing a local SaveStore to those that read or write progress. Much rests on each level having
// two keys, one for the win and one for the best stars, and on the chapter totals and the hub
// choice reading only the stars.
TEST(LevelNumbers, SceneNamesAreDecimalLevelNumbers) {
  EXPECT_EQ(levels::ParseLevelNumber("1"), 1);
  EXPECT_EQ(levels::ParseLevelNumber("36"), 36);
  EXPECT_EQ(levels::ParseLevelNumber("HomeOne"), 0);
  // The whole name must be a number: "12a" gives 0, not 12.
  EXPECT_EQ(levels::ParseLevelNumber("12a"), 0);
  EXPECT_EQ(levels::ParseLevelNumber(""), 0);
  // A chapter is twelve levels long, so 12 closes the first and 13 opens the second.
  EXPECT_EQ(levels::ChapterOf(12), 1);
  EXPECT_EQ(levels::ChapterOf(13), 2);
  EXPECT_EQ(levels::ChapterOf(25), 3);
}

TEST(SaveKeys, LevelKeysDifferByCase) {
  EXPECT_EQ(keys::LevelWon(11), "level11");
  EXPECT_EQ(keys::LevelStars(11), "Level11");
  EXPECT_EQ(keys::Skin(3), "skin3");
}

TEST(ChapterTotals, SumEachChaptersBestStarsMissingCountingZero) {
  engine::SaveStore store;
  // The levels sit on chapter edges: 1 and 12 give 3 + 2 = 5, 13 alone gives 1 and 36 alone gives
  // 3.
  store.SetInt(keys::LevelStars(1), 3);
  store.SetInt(keys::LevelStars(12), 2);
  store.SetInt(keys::LevelStars(13), 1);
  store.SetInt(keys::LevelStars(36), 3);
  store.SetString(keys::LevelWon(2), "win");
  WriteChapterTotals(store);
  EXPECT_EQ(store.GetInt(keys::kTotalOne), 5);
  EXPECT_EQ(store.GetInt(keys::kTotalTwo), 1);
  EXPECT_EQ(store.GetInt(keys::kTotalThree), 3);
}

TEST(HomeScene, SecondHubOnceLevelTwentyFiveHasStarsChineseVariantsEndInOne) {
  engine::SaveStore store;
  EXPECT_EQ(HomeSceneName(store, false), "HomeOne");
  EXPECT_EQ(HomeSceneName(store, true), "HomeOne 1");
  store.SetString(keys::LevelWon(25), "win");
  EXPECT_EQ(HomeSceneName(store, false), "HomeOne") << "a win without stars does not count";
  store.SetInt(keys::LevelStars(25), 1);
  EXPECT_EQ(HomeSceneName(store, false), "HomeTwo");
  EXPECT_EQ(HomeSceneName(store, true), "HomeTwo 1");
}

}  // namespace
}  // namespace game
