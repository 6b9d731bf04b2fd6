// The level's pure rules: the clock text, the progress step's tables, the joystick's circle, the
// turn smoothing, the camera drag's input, the boss's state choice and the chapter sounds.
#include <gtest/gtest.h>

#include "engine/save/SaveStore.h"
#include "game/core/SaveKeys.h"
#include "game/level/ChapterSounds.h"
#include "game/level/Enemy.h"
#include "game/level/JoystickMath.h"
#include "game/level/LevelClock.h"
#include "game/level/PlayerControl.h"
#include "game/level/ProgressStep.h"
#include "game/level/RotaryControl.h"
#include "game/level/SmoothDamp.h"

namespace game {
namespace {

// The rules are static functions called with plain numbers, so no level is loaded and no frame
// runs. Tables of cases sit on both sides of each limit, and a failing row names its input.
// ProgressStep::Run also needs a save store, and every test or loop pass that calls it makes a
// fresh one, so nothing carries over between them. SmoothDamp keeps its state in the caller's
// velocity variable, which has to be passed on from step to step.
TEST(LevelClock, ShowsMinutesAndSecondsOfAtLeastTwoDigits) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Two digits are the least, not the most: 125 s is 2 × 60 + 5 and gives "02:05", while 6000 s
  // gives "100:00" instead of wrapping or stopping at 99.
  for (Case c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{125, "02:05"}, Case{600, "10:00"},
                 Case{5999, "99:59"}, Case{6000, "100:00"}})
    EXPECT_EQ(LevelClock::Text(c.seconds), c.text) << c.seconds;
}

// Cutting off the fraction favours the player: 300.5 s still counts as 300 for a task with that
// limit.
TEST(LevelClock, CountsWholeSecondsRoundedDown) {
  EXPECT_EQ(LevelClock::WholeSeconds(180.9f), 180);
  EXPECT_EQ(LevelClock::WholeSeconds(181.0f), 181);
  EXPECT_EQ(LevelClock::WholeSeconds(300.5f), 300);
  EXPECT_EQ(LevelClock::WholeSeconds(0.99f), 0);
}

TEST(ProgressStep, NextLevelSkipsBonusLevelsAndOffersTheLastAgain) {
  struct Case {
    int left;
    int next;
  };
  // Levels 12 and 24 are skipped, so 11 leads to 13 and 23 to 25. Level 35 leads to itself instead
  // of 36, and leaving 36 gives 37, one past the last level.
  for (Case c : {Case{1, 2}, Case{10, 11}, Case{11, 13}, Case{12, 13}, Case{23, 25}, Case{24, 25}, Case{34, 35},
                 Case{35, 35}, Case{36, 37}})
    EXPECT_EQ(ProgressStep::NextLevel(c.left, c.left), c.next) << "leaving " << c.left;
}

TEST(ProgressStep, StoryStageAdvancesOnlyInItsOwnLevel) {
  struct Case {
    int stage;
    const char* scene;
    int after;
  };
  // The first five rows are the pairs of stage and level that advance the story. In the others one
  // half does not fit, and the stage comes back unchanged.
  for (Case c : {Case{1, "1", 2}, Case{2, "13", 3}, Case{3, "23", 4}, Case{4, "25", 5}, Case{5, "35", 6},
                 Case{2, "1", 2}, Case{1, "13", 1}, Case{3, "13", 3}, Case{6, "35", 6}, Case{5, "36", 5}})
    EXPECT_EQ(ProgressStep::StoryStageAfter(c.stage, c.scene), c.after) << c.stage << " in " << c.scene;
}

TEST(ProgressStep, RunWritesStageTotalLevelAndNowLevel) {
  engine::SaveStore store;
  store.SetInt(keys::kStoryStage, 1);
  store.SetInt(keys::kTotalLevel, 1);
  store.SetInt(keys::kNowLevel, 1);
  ProgressStep::Run(store, "1");
  EXPECT_EQ(store.GetInt(keys::kStoryStage), 2);
  EXPECT_EQ(store.GetInt(keys::kTotalLevel), 2);
  EXPECT_EQ(store.GetInt(keys::kNowLevel), 2);
  // Starts from the stage 2 that the first run wrote, so leaving level 1 twice cannot advance the
  // story twice.
  ProgressStep::Run(store, "1");
  EXPECT_EQ(store.GetInt(keys::kStoryStage), 2) << "stage 2 does not advance in level 1";
}

TEST(ProgressStep, LeavingElevenGoesToThirteenAndThirtyFiveStays) {
  // Both keys hold the level being left, so both move on together.
  for (auto [level, next] : {std::pair{11, 13}, std::pair{35, 35}, std::pair{12, 13}}) {
    engine::SaveStore store;
    store.SetInt(keys::kTotalLevel, level);
    store.SetInt(keys::kNowLevel, level);
    ProgressStep::Run(store, std::to_string(level));
    EXPECT_EQ(store.GetInt(keys::kTotalLevel), next) << level;
    EXPECT_EQ(store.GetInt(keys::kNowLevel), next) << level;
  }
}

// The level played, 3, is not the stored total of 10. The current level moves to 4 while the total
// keeps the player's progress.
TEST(ProgressStep, ReplayingAnEarlierLevelLeavesTotalLevelAlone) {
  engine::SaveStore store;
  store.SetInt(keys::kTotalLevel, 10);
  store.SetInt(keys::kNowLevel, 3);
  ProgressStep::Run(store, "3");
  EXPECT_EQ(store.GetInt(keys::kTotalLevel), 10);
  EXPECT_EQ(store.GetInt(keys::kNowLevel), 4);
}

TEST(ProgressStep, MissingKeysReadAsTheirDefaults) {
  engine::SaveStore store;
  // With nothing stored, the scene name supplies the level: leaving "7" gives 8 in both keys. The
  // story stage is not written at all.
  ProgressStep::Run(store, "7");
  EXPECT_EQ(store.GetInt(keys::kTotalLevel), 8) << "missing reads 0 for the comparison, 1 for the table";
  EXPECT_EQ(store.GetInt(keys::kNowLevel), 8);
  EXPECT_FALSE(store.HasKey(keys::kStoryStage));
}

TEST(JoystickMath, KnobStaysOnOrInsideTheCircleTowardsTheFinger) {
  const glm::vec2 centre(200, 300);
  // The offset (30, 40) is 50 long, within the radius of 100, so the knob sits exactly under the
  // finger.
  EXPECT_EQ(JoystickMath::KnobPosition(centre, {230, 340}, 100), glm::vec2(230, 340));
  // The offset (300, 400) is 500 long and is cut to 100 in the same direction, which gives (60,
  // 80) and the knob at (260, 380).
  glm::vec2 far = JoystickMath::KnobPosition(centre, {200 + 300, 300 + 400}, 100);
  EXPECT_NEAR(far.x, 260, 1e-3);
  EXPECT_NEAR(far.y, 380, 1e-3);
  // An offset of zero has no direction. Normalising it would give NaN, and the comparison would
  // fail.
  EXPECT_EQ(JoystickMath::KnobPosition(centre, centre, 100), centre) << "a finger on the centre leaves it there";
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndComesToRest) {
  float velocity = 0, value = 0, previous = 0;
  // 200 steps of 0.02 s are 4 s, forty times the smoothing time. The value may never pass 90 or
  // step back on the way.
  for (int i = 0; i < 200; ++i) {
    value = SmoothDamp::Value(value, 90, velocity, 0.1f, 0.02f);
    ASSERT_LE(value, 90.0f);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(value, 90, 1e-3);
}

TEST(SmoothDamp, AnglesTakeTheShorterWayRound) {
  EXPECT_FLOAT_EQ(SmoothDamp::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(SmoothDamp::DeltaAngle(10, 350), -20);
  // 540° is the same heading as 180°. At exactly half a turn both ways are equally long, and the
  // result is the positive one.
  EXPECT_FLOAT_EQ(SmoothDamp::DeltaAngle(0, 540), 180);
  float velocity = 0;
  // The angle is not wrapped at 360: from 350 it climbs towards 370, which is the same heading as
  // 10.
  float heading = SmoothDamp::Angle(350, 10, velocity, 0.1f, 0.02f);
  EXPECT_GT(heading, 350) << "turns up through 360, not down through 180";
  EXPECT_GT(velocity, 0);
}

TEST(PlayerHeading, JoystickDirectionIsTurnedByTheCameraHeading) {
  EXPECT_NEAR(PlayerControl::TargetHeading(0, 1, 0), 0, 1e-4);
  EXPECT_NEAR(PlayerControl::TargetHeading(1, 0, 0), 90, 1e-4);
  // Straight back is 180°, plus 30° of camera gives 210°. The last case is -90° + 45° = -45°, so
  // results may be negative or above 180.
  EXPECT_NEAR(PlayerControl::TargetHeading(0, -1, 30), 210, 1e-4);
  EXPECT_NEAR(PlayerControl::TargetHeading(-1, 0, 45), -45, 1e-4);
}

TEST(CameraDrag, SlowOrRepeatedMovesGiveNoInput) {
  const float frame = 1.0f / 60;
  EXPECT_EQ(RotaryControl::AxisInput(9, 3, frame), 0) << "under 10 screen units an event";
  EXPECT_EQ(RotaryControl::AxisInput(-9.9f, 3, frame), 0);
  // The limit of 10 itself counts. The result is the move times the frame time with its sign
  // turned round.
  EXPECT_FLOAT_EQ(RotaryControl::AxisInput(10, 3, frame), -10 * frame);
  EXPECT_FLOAT_EQ(RotaryControl::AxisInput(-25, 1, frame), 25 * frame) << "inverted";
  EXPECT_EQ(RotaryControl::AxisInput(40, 0, frame), 0) << "the same move as last frame";
}

// The radius belongs to the chase: at exactly 20 the boss walks, at 20.1 it is idle, whichever
// state it was in.
TEST(BossState, ChasesWithinTheRadiusAndTurnsBackBeyondIt) {
  EXPECT_EQ(Enemy::NextState(EnemyState::idle, 20.0f, 20), EnemyState::walk);
  EXPECT_EQ(Enemy::NextState(EnemyState::idle, 20.1f, 20), EnemyState::idle);
  EXPECT_EQ(Enemy::NextState(EnemyState::walk, 20.0f, 20), EnemyState::walk);
  EXPECT_EQ(Enemy::NextState(EnemyState::walk, 20.1f, 20), EnemyState::idle);
}

TEST(ChapterSounds, EachChapterSoundsItsOwn) {
  struct Case {
    int level;
    const char* hit;
    const char* death;
  };
  // The cases are the first and last level of each chapter of twelve, so a border off by one
  // changes a sound here.
  for (Case c : {Case{1, "enemyInjured", "enemyDie"}, Case{12, "enemyInjured", "enemyDie"},
                 Case{13, "mummyInjured", "mummyDie"}, Case{24, "mummyInjured", "mummyDie"},
                 Case{25, "robotInjured", "robotDie"}, Case{36, "robotInjured", "robotDie"}}) {
    EXPECT_EQ(ChapterSounds::Hit(c.level), c.hit) << c.level;
    EXPECT_EQ(ChapterSounds::Death(c.level), c.death) << c.level;
  }
}

}  // namespace
}  // namespace game
