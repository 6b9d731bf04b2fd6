// Health and damage: what every living thing starts with, dying once, the heart pickup and the
// health bar that follows the health.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/level/EnemyBloodControl.h"

namespace game::testing {
namespace {

// The tests change health through the hero's own Attack and Heart, then read the result from the
// hero, the level's counters, the bar or the played sounds.
class HealthTest : public LevelTest {
 protected:
  engine::Slider& bar() { return *ComponentAt<engine::Slider>("Level/Hero/HealthBar"); }
  // A quest without a heart text gives "(none)", so a comparison fails with a readable value
  // instead of following a null pointer.
  std::string HeartsProgress() { return quest().heartText ? quest().heartText->text : "(none)"; }
};

TEST_F(HealthTest, HealthAndAttackPowerComeFromTheSavedUpgrades) {
  Play("3");
  EXPECT_EQ(hero().maxHealth, 100);
  EXPECT_EQ(hero().Health(), 100);
  EXPECT_EQ(hero().Damage(), 5);
  // The upgrades are written between two loads of the level, so the second Play has to pick them
  // up from the save.
  save().SetInt(keys::kHp, 120);
  save().SetInt(keys::kAttack, 15);
  Play("3");
  EXPECT_EQ(hero().maxHealth, 120);
  EXPECT_EQ(hero().Health(), 120);
  EXPECT_EQ(hero().Damage(), 15);
  EXPECT_EQ(bar().value, 1);
}

TEST_F(HealthTest, AHitForExactlyTheRemainingHealthKillsOnce) {
  Play("3");
  hero().Attack(60);
  EXPECT_FALSE(hero().isDie);
  // Dropping the earlier sounds leaves only those from the killing hit onward, so a second "lose"
  // would show up in the list.
  ClearSounds();
  hero().Attack(40);
  EXPECT_EQ(hero().Health(), 0);
  EXPECT_TRUE(hero().isDie);
  hero().Attack(10);
  EXPECT_EQ(hero().Health(), -10) << "later hits still lower it";
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"lose"}) << "one death";
}

TEST_F(HealthTest, HeartAtFullHealthIsBankedNotHealed) {
  Play("3");
  ClearSounds();
  hero().Heart();
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"get"});
  EXPECT_EQ(hero().Health(), 100);
  // At full health both counters rise. A heart that heals raises only heart, as the next test
  // shows.
  EXPECT_EQ(level().hearts, 1);
  EXPECT_EQ(level().heart, 1);
  EXPECT_EQ(HeartsProgress(), "（1/2）");
}

TEST_F(HealthTest, HeartHealsFifteenAtMostUpToFull) {
  Play("3");
  // One lost point leaves 99, so a full heal of fifteen would give 114 if it were not cut off at
  // the maximum.
  hero().Attack(1);
  ClearSounds();
  hero().Heart();
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"rebleeding"});
  EXPECT_EQ(hero().Health(), 100) << "heals only the one missing";
  EXPECT_EQ(level().hearts, 0);
  EXPECT_EQ(level().heart, 1);
  // From the restored 100 the hit leaves 70, and the whole fifteen then fits below the maximum,
  // giving 85.
  hero().Attack(30);
  hero().Heart();
  EXPECT_EQ(hero().Health(), 85);
}

TEST_F(HealthTest, HealingShowsTheEffectForThreeSeconds) {
  Play("3");
  hero().Attack(20);
  hero().Heart();
  ASSERT_TRUE(At("Level/Hero/Effect(Clone)"));
  // The two runs stop at 2.9 and 3.1 seconds, on either side of the moment the effect goes.
  RunFor(2.9);
  EXPECT_TRUE(At("Level/Hero/Effect(Clone)"));
  RunFor(0.2);
  EXPECT_FALSE(At("Level/Hero/Effect(Clone)"));
}

TEST_F(HealthTest, EveryHeartCountsAndTheTaskCompletesOnce) {
  Play("3");
  for (int i = 0; i < 3; ++i) hero().Heart();
  EXPECT_EQ(HeartsProgress(), "（3/2）");
  EXPECT_EQ(quest().starNum, 1);
  EXPECT_EQ(level().hearts, 3);
}

TEST_F(HealthTest, HealthBarGlidesTowardTheHealth) {
  Play("3");
  hero().Attack(50);
  Frames(1);
  // The gap is 1 - 0.5 = 0.5, and a frame of 1/60 second closes 10/60 of it, so the bar stands
  // near 0.917.
  EXPECT_NEAR(bar().value, 1 - 0.5f * 10 / 60.0f, 1e-3) << "a sixth of the gap in one frame";
  RunFor(1);
  EXPECT_NEAR(bar().value, 0.5f, 1e-3);
  // Health goes from 50 to -30 here, and the bar must stop at exactly 0 instead of following it
  // down.
  hero().Attack(80);
  RunFor(1);
  EXPECT_EQ(bar().value, 0) << "negative health shows an empty bar";
}

TEST_F(HealthTest, HealthBarsFaceTheCamera) {
  Play("3");
  engine::GameObject* enemyBar = engine::GameObject::Create("EnemyBar");
  enemyBar->AddComponent<EnemyBloodControl>();
  // Turning the hero would carry its child bar along, so the bar faces the camera only if it sets
  // its own rotation.
  hero().transform().SetRotation(engine::QuatFromEuler({0, 70, 0}));
  Frames(2);
  const glm::quat camera = At("Level/CameraRig")->transform().rotation();
  for (engine::GameObject* bar : {At("Level/Hero/HealthBar"), enemyBar}) {
    const glm::quat facing = bar->transform().rotation();
    // A quaternion and its negative describe the same rotation, hence the absolute value. A result
    // of 1 means the two orientations agree.
    EXPECT_NEAR(std::abs(glm::dot(facing, camera)), 1, 1e-4) << bar->name;
  }
}

}  // namespace
}  // namespace game::testing
