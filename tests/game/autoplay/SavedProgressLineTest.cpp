#include "game/autoplay/SavedProgressLine.h"

#include <gtest/gtest.h>

#include "engine/save/SaveStore.h"

namespace game {
namespace {

// The line names the save's own keys and shows what each holds, or that it is not there.
TEST(SavedProgressLineTest, ShowsTheLevelsKeysAndThePurseWithThisRunsPayout) {
  struct Case {
    const char* what;
    bool wonBefore;
    AutoPlayer::Outcome outcome;
    const char* line;
  };
  const Case cases[] = {
      {"a fresh save after a loss", false, {false, 12, 0}, "saved: level7 = absent, Level7 = absent, Fertilizer = absent (+0), Heart = absent (+0)"},
      {"an earlier win with stars", true, {true, 35, 3, 2, 1}, "saved: level7 = win, Level7 = 3, Fertilizer = 240 (+2), Heart = 5 (+1)"},
  };
  for (const Case& c : cases) {
    engine::SaveStore store;
    if (c.wonBefore) {
      store.SetString("level7", "win");
      store.SetInt("Level7", 3);
      store.SetInt("Fertilizer", 240);
      store.SetInt("Heart", 5);
    }
    EXPECT_EQ(SavedProgressLine::Describe(store, 7, c.outcome), c.line) << c.what;
  }
}

// A win with no star writes "level" + N but never "Level" + N; a zero purse is still a value.
TEST(SavedProgressLineTest, AWinWithoutStarsHasNoBestStarsKey) {
  engine::SaveStore store;
  store.SetString("level2", "win");
  store.SetInt("Fertilizer", 0);
  store.SetInt("Heart", 0);
  EXPECT_EQ(SavedProgressLine::Describe(store, 2, {true, 400, 0}),
            "saved: level2 = win, Level2 = absent, Fertilizer = 0 (+0), Heart = 0 (+0)");
}

}  // namespace
}  // namespace game
