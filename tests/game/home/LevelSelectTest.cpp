// The level map of the home scene: which buttons open, which wait for a video, the stars, and
// what a tap starts.
#include <map>

#include "HubTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdMiddleware.h"
#include "game/core/SaveKeys.h"
#include "game/home/LevelSelect.h"

namespace game::testing {
namespace {

constexpr const char* kMap = "Canvas/LevelPanel/bg/Map/Content";

TEST(LevelSelectIndexRule, EachSiblingIndexIsOpenedByTheMainPathLevelBeforeIt) {
  // Each pair is {sibling index, opening level}. The level is index - 1 up to 12, the index itself
  // from 13 to 23, and index + 1 from 24. The steps skip the bonus levels: 13 sits at index 12 and
  // is opened by 11, 25 sits at index 23 and is opened by 23.
  const std::pair<int, int> cases[] = {{2, 1},   {11, 10}, {12, 11}, {13, 13}, {22, 22},
                                       {23, 23}, {24, 25}, {33, 34}, {35, 36}, {0, -1}};
  for (auto [index, level] : cases) EXPECT_EQ(LevelSelect::OpeningLevel(index), level) << index;
}

bool IsBonus(int level) { return level % 12 == 0; }
// The main-path level played just before this one (0 for level 1).
int MainPathPredecessor(int level) {
  // Without this case level 1 would look at level 0, which passes IsBonus since 0 % 12 is 0, and
  // the result would be -1.
  if (level == 1) return 0;
  // Steps over a bonus level: 13 follows 11 because 12 is a bonus, while 14 simply follows 13.
  return IsBonus(level - 1) ? level - 2 : level - 1;
}

class LevelMapTest : public HubTest {
 protected:
  // The base SetUp comes first because it creates the scene source that Stub writes to and sets
  // the clock that SignedInToday saves as the claim time.
  void SetUp() override {
    HubTest::SetUp();
    KeepDataManager();
    SignedInToday();
    Stub({"12"});
  }
  // Call before OpenMap. With no stars given, no star count is saved, so the level is won but has
  // no stars on record.
  void Win(int level, int stars = 0) {
    save().SetString(keys::LevelWon(level), keys::kWonFlag);
    if (stars > 0) save().SetInt(keys::LevelStars(level), stars);
  }
  // Opens the home scene and its level map, whose buttons decide when first shown.
  void OpenMap() {
    Open("HomeOne");
    Tap("Canvas/MainPanel/downPanel/Level");
    RunFor(1.1);
  }
  // Looks the button up by its name, the level number, which differs from its sibling index after
  // level 11. The helpers below dereference the result, so pass only levels 1 to 36.
  engine::GameObject* Button(int level) { return At(std::string(kMap) + "/" + std::to_string(level)); }
  LevelSelect& Select(int level) { return *Button(level)->GetComponent<LevelSelect>(); }
  bool Enabled(int level) { return Button(level)->GetComponent<engine::Button>()->enabled(); }
  // Counts only a lock that is the last child; the button must have at least one child.
  bool Locked(int level) {
    engine::GameObject* button = Button(level);
    return button->child(button->childCount() - 1)->name == "Lock(Clone)";
  }
  bool White(int level) { return Button(level)->GetComponent<engine::Image>()->color == glm::vec4(1.0f); }
  int StarsShown(int level) {
    int shown = 0;
    engine::GameObject* stars = Button(level)->FindChild(LevelSelect::kStars);
    // activeSelf reads each mark's own flag, so a hidden parent does not change the count.
    for (size_t i = 0; i < stars->childCount(); ++i) shown += stars->child(i)->activeSelf();
    return shown;
  }
};

TEST_F(LevelMapTest, TheMapHoldsEveryLevelOnceInTheOrderTheIndexRuleNeeds) {
  Open("HomeOne");
  engine::GameObject* list = At(kMap);
  std::map<int, int> indexOf;
  // Children without a LevelSelect get no entry but still take up an index. A repeated level would
  // share one map key, so it cannot make up for a missing one in the count of 36.
  for (size_t i = 0; i < list->childCount(); ++i)
    if (list->child(i)->GetComponent<LevelSelect>()) indexOf[std::stoi(list->child(i)->name)] = int(i);
  ASSERT_EQ(indexOf.size(), 36u);
  EXPECT_EQ(list->child(1)->name, "1");
  for (auto [level, index] : indexOf) {
    const int opener = LevelSelect::OpeningLevel(index);
    if (IsBonus(level)) {
      // An opener below 1 or above 36 names no level on the map, so no other level's win can open
      // the bonus.
      EXPECT_TRUE(opener == level || opener < 1 || opener > 36) << "bonus " << level << " opens only by its own win or a video";
    } else if (level > 1) {
      EXPECT_EQ(opener, MainPathPredecessor(level)) << "level " << level << " at index " << index;
    }
  }
}

TEST_F(LevelMapTest, AFreshGameOpensOnlyLevelOne) {
  OpenMap();
  EXPECT_TRUE(Select(1).isSelect);
  EXPECT_TRUE(White(1));
  EXPECT_TRUE(Enabled(1));
  EXPECT_FALSE(Locked(1));
  for (int level = 2; level <= 36; ++level) {
    EXPECT_FALSE(Select(level).isSelect) << level;
    // This covers the bonus levels too: 12, 24 and 36 offer no video in a fresh game.
    EXPECT_FALSE(Select(level).isAd) << level;
    EXPECT_FALSE(Enabled(level)) << level;
    EXPECT_TRUE(Locked(level)) << level;
    EXPECT_FALSE(White(level)) << level;
  }
}

TEST_F(LevelMapTest, WinningElevenOpensThirteenAndOffersTwelveForAVideo) {
  for (int level = 1; level <= 11; ++level) Win(level, 1);
  // Saved so that the check after the tap can tell that asking for a video leaves the current
  // level at 11.
  save().SetInt(keys::kNowLevel, 11);
  OpenMap();
  for (int level = 1; level <= 11; ++level) EXPECT_TRUE(Select(level).isSelect) << level;
  EXPECT_TRUE(Select(13).isSelect);
  EXPECT_FALSE(Select(14).isSelect);
  EXPECT_FALSE(Select(12).isSelect);
  EXPECT_TRUE(Select(12).isAd);
  EXPECT_TRUE(Enabled(12)) << "a locked bonus level takes taps, for the video";
  EXPECT_TRUE(Locked(12));

  Tap(std::string(kMap) + "/12");
  ASSERT_TRUE(AdMiddleware::_adMiddleware);
  EXPECT_EQ(AdMiddleware::_adMiddleware->levelName, "12") << "the video's payout opens the level";
  EXPECT_EQ(save().GetInt(keys::kNowLevel), 11);
  // Gives a wrongly started scene change time to show before the active scene is checked.
  RunFor(0.5);
  EXPECT_EQ(activeSceneName(), "HomeOne") << "only the video's reward starts the level";
}

TEST_F(LevelMapTest, AWonBonusLevelPlaysAtOnceAndAlsoAsksForAVideo) {
  for (int level = 1; level <= 12; ++level) Win(level, 2);
  OpenMap();
  EXPECT_TRUE(Select(12).isSelect);
  EXPECT_TRUE(Select(12).isAd);
  EXPECT_TRUE(White(12));
  EXPECT_FALSE(Locked(12));
  EXPECT_EQ(StarsShown(12), 2);

  Tap(std::string(kMap) + "/12");
  EXPECT_EQ(save().GetInt(keys::kNowLevel), 12);
  EXPECT_EQ(AdMiddleware::_adMiddleware->levelName, "12");
  // The scene is prepared in the background, so the test runs frames until it is active, for at
  // most one second of game time.
  ASSERT_TRUE(FramesUntil([&] { return activeSceneName() == "12"; }, 1));
}

TEST_F(LevelMapTest, AnOpenLevelShowsOneMarkPerBestStar) {
  Win(1, 3);
  Win(2, 2);
  Win(3);
  OpenMap();
  EXPECT_EQ(StarsShown(1), 3);
  EXPECT_EQ(StarsShown(2), 2);
  // The count alone would accept any two marks; these checks require the first two to be lit and
  // the third to be dark.
  EXPECT_TRUE(Button(2)->child(0)->child(0)->activeSelf());
  EXPECT_TRUE(Button(2)->child(0)->child(1)->activeSelf());
  EXPECT_FALSE(Button(2)->child(0)->child(2)->activeSelf());
  EXPECT_EQ(StarsShown(3), 0) << "won without a star";
  EXPECT_TRUE(Select(4).isSelect) << "a win opens the next level, stars or not";
  EXPECT_EQ(StarsShown(4), 0);
}

TEST_F(LevelMapTest, TappingAnOpenLevelPlaysIt) {
  Stub({"3"});
  Win(1);
  Win(2);
  OpenMap();
  Tap(std::string(kMap) + "/3");
  EXPECT_EQ(save().GetInt(keys::kNowLevel), 3);
  EXPECT_TRUE(AdMiddleware::_adMiddleware->levelName.empty()) << "no video for an open main-path level";
  ASSERT_TRUE(FramesUntil([&] { return activeSceneName() == "3"; }, 1));
}

TEST_F(LevelMapTest, DraggingTheMapBringsTheNextChapterIntoView) {
  // Level 11 alone is enough: 13 depends only on its opener's win, not on levels 1 to 10.
  Win(11, 1);
  OpenMap();
  auto* view = ComponentAt<engine::RectTransform>("Canvas/LevelPanel/bg/Map");
  auto* thirteen = Button(13)->GetComponent<engine::RectTransform>();
  EXPECT_FALSE(view->ContainsScreenPoint(thirteen->ScreenCenter())) << "the second chapter starts out of view";
  auto& input = engine.Get<engine::Input>();
  glm::vec2 at = view->ScreenCenter();
  input.QueuePointer({engine::PointerPhase::Down, 0, at, nullptr});
  Frames(1);
  // Moves the finger 20 × 60 = 1200 pixels to the left, one step a frame, so the map follows it as
  // a drag.
  for (int step = 0; step < 20; ++step) {
    at.x -= 60;
    input.QueuePointer({engine::PointerPhase::Move, 0, at, nullptr});
    Frames(1);
  }
  Frames(40);  // held still before letting go, so the map does not glide on
  input.QueuePointer({engine::PointerPhase::Up, 0, at, nullptr});
  RunFor(1.5);
  EXPECT_TRUE(view->ContainsScreenPoint(thirteen->ScreenCenter()));
  EXPECT_EQ(activeSceneName(), "HomeOne") << "a drag is no tap";

  // Stubs are looked up when a scene is prepared, so adding this one after the home scene has
  // opened still works. Tap finds the button's centre afresh, at its place after the drag.
  Stub({"13"});
  Tap(std::string(kMap) + "/13");
  ASSERT_TRUE(FramesUntil([&] { return activeSceneName() == "13"; }, 1));
}

}  // namespace
}  // namespace game::testing
