// The level controller: the start of a level, the clock, and the win and lose endings with what
// they save and show.
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "tests/engine/save/TempFolder.h"
#include "LevelTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/SaveKeys.h"
#include "game/level/FailWait.h"

namespace game::testing {
namespace {

// Takes a level from its start to a win or a loss and checks what the controller writes to the
// save and shows on the display. A test writes its saved values, calls Play, sets counters or
// completes quest tasks, triggers the ending with ReachGoal, Win or a deadly Attack, and then lets
// time run for the panels. Saved values last from one Play to the next within a test, and several
// tests rely on that to compare a first win with a later one.
class LevelControllerTest : public LevelTest {
 protected:
  std::string ClockText() { return ComponentAt<engine::Text>("Level/HUD/Time/time")->text; }
  engine::GameObject* WinCard() { return At("Level/HUD/WinPanel/Victory"); }
  bool ButtonWorks(const std::string& path) { return ComponentAt<engine::Button>(path)->interactable; }
  engine::Text* Line(int i) { return ComponentAt<engine::Text>("Level/HUD/WinPanel/Victory/Lines/Line" + std::to_string(i)); }
  engine::GameObject* Star(int i) { return At("Level/HUD/WinPanel/Victory/Stars/Star" + std::to_string(i)); }
};

// ---------------------------------------------------------------------------------------------
// Start

TEST_F(LevelControllerTest, StartRecordsTotalLevelUnlessTheLevelIsFurther) {
  struct Case {
    std::optional<int> stored;
    int level;
    int after;
  };
  // The key ends up as the smaller of the stored value and the level: 10 with level 3 becomes 3,
  // and 10 with level 20 stays 10. A missing key takes the level itself.
  for (Case c : {Case{std::nullopt, 7, 7}, Case{10, 3, 3}, Case{10, 10, 10}, Case{10, 20, 10}}) {
    if (c.stored) save().SetInt(keys::kTotalLevel, *c.stored);
    else save().DeleteKey(keys::kTotalLevel);
    Play(std::to_string(c.level));
    EXPECT_EQ(save().GetInt(keys::kTotalLevel), c.after) << "level " << c.level;
  }
}

TEST_F(LevelControllerTest, StartPlaysOneOfSeventeenTracks) {
  // 0 and 16 are the two ends of the range of seventeen tracks. The draw is queued before Play
  // because the track is chosen as the level starts.
  for (int draw : {0, 16}) {
    engine::Random::QueueForTesting({draw});
    Play("2");
    auto* music = AudioManager::_instance->MusicPlayer.get();
    ASSERT_TRUE(music->clip());
    EXPECT_EQ(music->clip()->name(), "Music/" + std::to_string(draw));
    EXPECT_TRUE(music->isPlaying());
  }
}

TEST_F(LevelControllerTest, TheFirstLevelLocksTheSettingsButton) {
  save().SetInt(keys::kStoryStage, 1);
  Play("1");
  EXPECT_FALSE(ButtonWorks("Level/HUD/Set Up"));
  // The lock is decided when the level starts, so the changed stage needs another Play.
  save().SetInt(keys::kStoryStage, 2);
  Play("1");
  EXPECT_TRUE(ButtonWorks("Level/HUD/Set Up"));
}

TEST_F(LevelControllerTest, FindsTheGoalTheArrowAndTheCamera) {
  Play("3");
  EXPECT_EQ(level().obj.get(), At("Level/Goal"));
  EXPECT_EQ(&level()._img->gameObject(), At("Level/HUD/Image"));
  EXPECT_EQ(level().self.get(), At("Level/CameraRig"));
  EXPECT_EQ(level().timerText.get(), ComponentAt<engine::Text>("Level/HUD/Time/time"));
}

// ---------------------------------------------------------------------------------------------
// The clock

TEST_F(LevelControllerTest, ClockShowsMinutesAndSeconds) {
  Play("3");
  // Parts of a second are dropped, so about 59.5 s shows as 00:59. Another 0.75 s passes the
  // minute and shows 01:00, with totalTime at 60.
  RunFor(59.5 - 1.0 / 60, 0.25);
  EXPECT_EQ(ClockText(), "00:59");
  RunFor(0.75, 0.25);
  EXPECT_EQ(ClockText(), "01:00");
  EXPECT_EQ(level().totalTime, 60);
}

TEST_F(LevelControllerTest, ClockStandsStillWhilePausedAndStopsForGoodAtTheGoal) {
  Play("3");
  RunFor(10, 0.25);
  engine::Time::SetTimeScale(0);
  RunFor(5, 0.25);
  EXPECT_EQ(level().totalTime, 10);
  // The time scale is global, so it has to be set back before the hero can reach the goal.
  engine::Time::SetTimeScale(1);
  ReachGoal();
  // playTime keeps the fraction of a second and totalTime whole seconds only, so comparing both
  // shows that not even part of a second is added after the goal.
  const float atGoal = level().playTime();
  RunFor(30, 0.25);
  EXPECT_EQ(level().playTime(), atGoal);
  EXPECT_EQ(level().totalTime, 10);
}

TEST_F(LevelControllerTest, ClockStopsWhenTheHeroDies) {
  Play("3");
  RunFor(3, 0.25);
  // Far more than the hero's full health, so one call is enough to kill.
  hero().Attack(1000);
  RunFor(3, 0.25);
  EXPECT_EQ(level().totalTime, 3);
}

// The level's time is the clock at the frame the hero reaches the goal; the time task judges it
// in whole seconds rounded down.
TEST_F(LevelControllerTest, ReachingTheGoalAt180Point9SecondsStillClearsIn180) {
  // The last frame decides: 180.75 + 0.15 = 180.9 counts as 180 and earns the star, while 180.75 +
  // 0.25 = 181 is too late.
  for (auto [last, done] : {std::pair{0.15, true}, std::pair{0.25, false}}) {
    Play("3", "BossLevel");
    RunFor(180.75 - 1.0 / 60, 0.25);
    Frames(1, last);
    ReachGoal();
    EXPECT_EQ(level().totalTime, done ? 180 : 181);
    EXPECT_EQ(quest().starNum, done ? 1 : 0) << "clear in 180s, at " << level().playTime();
  }
}

// ---------------------------------------------------------------------------------------------
// The win ending

TEST_F(LevelControllerTest, WinSavesCurrenciesCountersWinAndBestStars) {
  save().SetInt(keys::kNowLevel, 5);
  save().SetInt(keys::kHeart, 10);
  save().SetInt(keys::kFertilizer, 5);
  save().SetInt(keys::kEnemyNum, 3);
  // Level 1's stars are saved in advance so that the total below has to add up several levels: 2 +
  // 3 = 5.
  save().SetInt(keys::LevelStars(1), 2);
  Play("5");
  CompleteEnemiesTask();
  CompleteHeartsTask();
  // Set after the task helpers, so these exact numbers are what the win adds: 10 + 2 hearts and 5
  // + 4 fertilizer.
  level().hearts = 2;
  level().fertilizer = 4;
  level().enemyBoss = 1;
  ReachGoal();
  EXPECT_EQ(save().GetInt(keys::kHeart), 12);
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 9);
  // 3 saved, 2 from the enemies task and 1 boss.
  EXPECT_EQ(save().GetInt(keys::kEnemyNum), 3 + 2 + 1);
  EXPECT_EQ(save().GetInt(keys::kWaterNum), 1);
  // Two keys differ only in their first letter: "level5" holds the word "win", and "Level5" holds
  // the best star count.
  EXPECT_EQ(save().GetString("level5"), "win");
  EXPECT_EQ(save().GetInt("Level5"), 3) << "two tasks and the time task";
  EXPECT_EQ(save().GetInt(keys::kTotalOne), 5);
  EXPECT_EQ(save().GetInt(keys::kTotalTwo), 0);
  EXPECT_TRUE(At("Level/HUD/WinPanel")->activeSelf());
}

TEST_F(LevelControllerTest, WinTotalsStopAtTheLargestValueAndANegativePurseCountsAsEmpty) {
  constexpr int kMax = std::numeric_limits<int>::max();
  save().SetInt(keys::kNowLevel, 5);
  // One below the limit plus 3 would wrap to a negative number; the sum has to stop at the limit.
  // The fertilizer below starts at -400, which counts as 0, so 0 + 4 leaves 4.
  save().SetInt(keys::kHeart, kMax - 1);
  save().SetInt(keys::kFertilizer, -400);  // what an older build's wrapped sum left behind
  save().SetInt(keys::kEnemyNum, kMax);
  save().SetInt(keys::kWaterNum, kMax);
  Play("5");
  level().hearts = 3;
  level().fertilizer = 4;
  level().enemyNum = 2;
  ReachGoal();
  EXPECT_EQ(save().GetInt(keys::kHeart), kMax);
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 4);
  EXPECT_EQ(save().GetInt(keys::kEnemyNum), kMax);
  EXPECT_EQ(save().GetInt(keys::kWaterNum), kMax);
}

TEST_F(LevelControllerTest, ImprovedStarsAreFlushedBeforeTheChapterTotals) {
  engine::testing::TempFolder folder;
  save().Open(folder.Path());
  save().SetInt(keys::kNowLevel, 5);
  Play("5");
  // Puts the state before the win on disk, so that whatever else the second reader finds was
  // written by the win's own flush.
  save().Flush();
  CompleteHeartsTask();
  level().Win();
  // Another reader of the file sees what the win wrote up to the flush, not what came after.
  engine::SaveStore file;
  file.Open(folder.Path());
  EXPECT_EQ(file.GetInt("Level5"), 2);
  EXPECT_EQ(file.GetString("level5"), "win");
  EXPECT_EQ(file.GetInt(keys::kWaterNum), 1);
  // The chapter total is written after that flush, so it is still missing from the file. The order
  // matters: stars, win mark and water must already be there.
  EXPECT_FALSE(file.HasKey(keys::kTotalOne));
}

TEST_F(LevelControllerTest, FewerStarsLeaveTheBestAndOnlyFirstClearsCount) {
  save().SetInt(keys::kNowLevel, 5);
  Play("5");
  CompleteEnemiesTask();
  CompleteHeartsTask();
  ReachGoal();
  ASSERT_EQ(save().GetInt("Level5"), 3);
  ASSERT_EQ(save().GetInt(keys::kWaterNum), 1);

  Play("5");
  // Only the hearts and time tasks are done this time, so the win is worth 2 stars. The stored 3,
  // the total built from it and the water count must all stay.
  CompleteHeartsTask();
  level().Win();
  EXPECT_EQ(save().GetInt("Level5"), 3) << "a 2-star win leaves the best 3";
  EXPECT_EQ(save().GetInt(keys::kTotalOne), 3);
  EXPECT_EQ(save().GetInt(keys::kWaterNum), 1) << "not a first clear";
}

TEST_F(LevelControllerTest, AWinWithoutStarsIsWonButNotStarred) {
  save().SetInt(keys::kNowLevel, 8);
  // The second win still raises WaterNum although "level8" already says "win": a clear counts as
  // the first until a star count is stored, and a win without stars stores none.
  for (int win = 1; win <= 2; ++win) {
    Play("8");
    RunFor(301, 0.25);  // too slow for the time task
    ClearSounds();
    ReachGoal();
    ASSERT_TRUE(hero().isWin) << "win " << win;
    EXPECT_EQ(save().GetString("level8"), "win");
    EXPECT_FALSE(save().HasKey("Level8"));
    EXPECT_EQ(save().GetInt(keys::kTotalOne), 0);
    EXPECT_EQ(save().GetInt(keys::kWaterNum), win) << "still a first clear without stars";
    RunFor(2);
    EXPECT_FALSE(Star(0)->activeSelf());
    std::vector<std::string> sounds = SoundsPlayed();
    // The sound plays once even though no star is shown.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "star"), 1);
  }
}

TEST_F(LevelControllerTest, WinPanelMarksTheQuestLinesAndRevealsTheStarsOneByOne) {
  Play("5");
  CompleteHeartsTask();
  ReachGoal();  // quick enough for the time task: 2 stars, the enemies task open
  const glm::vec4 done(1, 1, 0.8117647f, 1), open(0.99215686f, 0.89411765f, 1, 1);
  EXPECT_EQ(Line(0)->color, open);
  EXPECT_EQ(Line(1)->color, done);
  EXPECT_EQ(Line(2)->color, done);
  // The first child of a quest line is its tick mark, shown only for a finished task.
  EXPECT_FALSE(Line(0)->gameObject().child(0)->activeSelf());
  EXPECT_TRUE(Line(1)->gameObject().child(0)->activeSelf()) << "ticked";

  // The card grows for 1 s and the first star follows 0.2 s later, the next another 0.2 s after
  // that. The checks fall on either side of those moments, at about 0.99, 1.09, 1.24 and 1.44 s.
  RunFor(0.99);
  EXPECT_FALSE(Star(0)->activeSelf()) << "the card is still growing";
  RunFor(0.1);
  EXPECT_NEAR(WinCard()->transform().localScale.x, 1, 1e-4);
  EXPECT_FALSE(Star(0)->activeSelf()) << "the first star waits 0.2 s";
  RunFor(0.15);
  EXPECT_TRUE(Star(0)->activeSelf());
  EXPECT_FALSE(Star(1)->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(Star(1)->activeSelf());
  RunFor(1);
  EXPECT_FALSE(Star(2)->activeSelf()) << "two stars earned";
  EXPECT_EQ(level().starsShown(), 2);
  EXPECT_NEAR(Star(1)->transform().localScale.x, 1, 1e-4);
}

// A star grows past its size and settles back, landing with a bounce.
TEST_F(LevelControllerTest, AStarOvershootsAndSettles) {
  Play("5");
  CompleteHeartsTask();
  ReachGoal();
  // Just after the first star appears at about 1.2 s, so the frames below catch its growth. The
  // largest size is gathered frame by frame because the overshoot is brief.
  RunFor(1.25);
  ASSERT_TRUE(Star(0)->activeSelf());
  float largest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    largest = std::max(largest, Star(0)->transform().localScale.x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_NEAR(Star(0)->transform().localScale.x, 1, 1e-4);
}

TEST_F(LevelControllerTest, ResultCardPulsesTheRestartButton) {
  Play("5");
  ReachGoal();
  // This moment lies near the top of the pulse, which never exceeds 1.2. A second later the button
  // must be smaller again, which shows a pulse and not a single growth.
  RunFor(1.75);
  float scale = At("Level/HUD/WinPanel/Victory/Restart")->transform().localScale.x;
  EXPECT_GT(scale, 1.1f);
  EXPECT_LE(scale, 1.2f);
  RunFor(1);
  EXPECT_LT(At("Level/HUD/WinPanel/Victory/Restart")->transform().localScale.x, scale) << "on its way back";
}

TEST_F(LevelControllerTest, FirstStoryStageLeavesOnlyTheWayHome) {
  for (int stage : {1, 2}) {
    save().SetInt(keys::kStoryStage, stage);
    Play("4");
    ReachGoal();
    // Long enough for the card to finish growing before its buttons are read.
    RunFor(1.1);
    EXPECT_EQ(ButtonWorks("Level/HUD/WinPanel/Victory/Restart"), stage != 1);
    EXPECT_EQ(ButtonWorks("Level/HUD/WinPanel/Victory/Next"), stage != 1);
    EXPECT_EQ(At("Level/HUD/WinPanel/Victory/Home/Hint")->activeSelf(), stage == 1);
  }
}

TEST_F(LevelControllerTest, BonusLevelsOfferTheirSkinUntilItIsOwned) {
  struct Case {
    const char* scene;
    const char* key;
    const char* picture;
  };
  for (Case c : {Case{"12", "skin1", "Sprites/skin_card_1"}, Case{"24", "skin3", "Sprites/skin_card_3"},
                 Case{"36", "skin9", "Sprites/skin_card_9"}}) {
    Play(c.scene);
    ReachGoal();
    // The offer is open soon after the card has grown, reaches full size within the next second,
    // and shows its decline button only later.
    RunFor(1.1);
    EXPECT_TRUE(level().getPanel->activeSelf()) << c.scene;
    EXPECT_EQ(ComponentAt<engine::Image>("Level/HUD/GetPanel/Skin")->sprite, c.picture);
    RunFor(1);
    EXPECT_NEAR(level().getPanel->transform().localScale.x, 1, 1e-4);
    EXPECT_EQ(level().no->transform().localScale.x, 0) << "the decline button waits";
    RunFor(3);
    EXPECT_NEAR(level().no->transform().localScale.x, 1, 1e-4);
    EXPECT_NE(level().aperture->transform().rotation(), glm::quat(1, 0, 0, 0)) << "the halo spins";

    // Owning the skin is a saved value, so the same level is played again and must no longer offer
    // it.
    save().SetInt(c.key, 1);
    Play(c.scene);
    ReachGoal();
    RunFor(2);
    EXPECT_FALSE(level().getPanel->activeSelf()) << c.scene << " with the skin owned";
  }
  // A level that is not a bonus level makes no offer, whatever skins are owned.
  Play("13");
  ReachGoal();
  RunFor(2);
  EXPECT_FALSE(level().getPanel->activeSelf());
}

// ---------------------------------------------------------------------------------------------
// The lose ending, pickups the controller shows, the waiting spinner

TEST_F(LevelControllerTest, LosePanelAppearsAfterTwoSecondsAndNothingIsSaved) {
  save().SetInt(keys::kNowLevel, 6);
  Play("6");
  // Gives the level something to lose: neither these pickups nor any win mark may reach the save.
  level().hearts = 3;
  level().fertilizer = 7;
  hero().Attack(1000);
  RunFor(1.9);
  EXPECT_FALSE(level().losePanel->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(level().losePanel->activeSelf());
  EXPECT_FALSE(level().winPanel->activeSelf());
  RunFor(1);
  EXPECT_GT(At("Level/HUD/LosePanel/Victory/Restart")->transform().localScale.x, 1.05f);
  EXPECT_NEAR(ComponentAt<engine::Image>("Level/HUD/LosePanel")->color.a, 0.8f, 0.1f) << "the backdrop dims in";
  for (const char* key : {"Heart", "Fertilizer", "EnemyNum", "WaterNum", "level6", "Level6"})
    EXPECT_FALSE(save().HasKey(key)) << key;
}

TEST_F(LevelControllerTest, ShieldPickupGrowsTheShieldButton) {
  Play("3");
  // The controller is called directly, without a pickup in the scene. The button grows over about
  // a second, so it is checked once on the way and once at full size.
  level().Shield();
  RunFor(0.5);
  EXPECT_GT(level().shield->transform().localScale.x, 0.1f);
  RunFor(0.6);
  EXPECT_NEAR(level().shield->transform().localScale.x, 1, 1e-4);
  level().Heart();
  level().Fertilizer();
  EXPECT_EQ(level().hearts, 1);
  EXPECT_EQ(level().fertilizer, 1);
}

TEST_F(LevelControllerTest, WaitingSpinnerTurnsHalfATurnASecond) {
  Play("3");
  engine::GameObject* spinner = engine::GameObject::Create("Spinner");
  spinner->AddComponent<FailWait>();
  RunFor(0.5 + 1.0 / 60);
  // At 180° a second, one frame of 1/60 s turns 3°, so the tolerance is half a frame's turn.
  EXPECT_NEAR(glm::degrees(glm::angle(spinner->transform().rotation())), 90, 1.5);
  RunFor(1);
  // The angle alone does not tell the direction, so the up vector is used: after 270° it points to
  // +X, whereas turning the other way would leave it at -X.
  glm::vec3 up = spinner->transform().up();
  EXPECT_NEAR(up.x, 1, 0.03) << "270°: turned on past the half turn, the same way";
  EXPECT_NEAR(up.y, 0, 0.03);
}

}  // namespace
}  // namespace game::testing
