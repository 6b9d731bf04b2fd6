// The enemies: how the boss and the ordinary enemies move, what a projectile does to them, their
// death and what it counts, their attack volume and their contact with the hero.
#include <cmath>

#include <gtest/gtest.h>

#include "LevelTest.h"
#include "engine/anim/Animator.h"
#include "engine/data/Operations.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/level/Enemy.h"
#include "game/level/EnemyControl.h"

namespace game::testing {
namespace {

class EnemyTest : public LevelTest {
 protected:
  // Unlike the target in the combat tests, this enemy keeps its agent running. It is entered in
  // the buttons' list because a death is expected to take it out again.
  engine::GameObject* Ordinary(glm::vec3 at) {
    engine::GameObject* enemy = Spawn("Prefabs/TestEnemy", at);
    buttons().enemys.emplace_back(enemy);
    return enemy;
  }
  engine::GameObject* Boss(glm::vec3 at) {
    engine::GameObject* boss = Spawn("Prefabs/TestBoss", at);
    buttons().enemys.emplace_back(boss);
    return boss;
  }
  static engine::NavMeshAgent& Agent(engine::GameObject* enemy) { return *enemy->GetComponent<engine::NavMeshAgent>(); }
  static bool Anim(engine::GameObject* enemy, const char* parameter) {
    return enemy->GetComponent<engine::Animator>()->GetBool(parameter);
  }
  // A projectile inside the enemy's body.
  engine::GameObject* ShootAt(engine::GameObject* enemy) {
    // Spawned already overlapping the enemy, so the hit comes in the next physics step and no
    // flight time enters the test.
    return Spawn("Prefabs/TestProjectile", enemy->transform().position() + glm::vec3(0, 1, 0));
  }
  bool IsTarget(engine::GameObject* enemy) {
    for (const auto& e : buttons().enemys)
      if (e.get() == enemy) return true;
    return false;
  }
  // Gives a readable mismatch instead of a crash when the level has no enemies text.
  std::string EnemiesProgress() { return quest().enemyText ? quest().enemyText->text : "(none)"; }
};

// ---------------------------------------------------------------------------------------------
// Movement

TEST_F(EnemyTest, BossChasesWithinItsRadiusAndGoesBackToItsPostBeyondIt) {
  Play("3");
  hero().SetEnabled(false);  // the hero stands exactly where the test puts it
  engine::GameObject* boss = Boss({0, 0, 60});
  Frames(2);
  Agent(boss).Stop();  // the boss keeps choosing destinations but stays put
  auto* logic = boss->GetComponent<Enemy>();
  // The post is read back after the first frames instead of taken from the spawn point, so the
  // distances below hold wherever the boss settled.
  const glm::vec3 post = boss->transform().position();
  EXPECT_EQ(logic->enemyState, EnemyState::idle);

  hero().transform().SetPosition(post + glm::vec3(0, 0, -20));
  Frames(1);
  EXPECT_EQ(logic->enemyState, EnemyState::walk) << "20.0 units: within reach";
  // A frame acts on the state chosen in the frame before it and then updates that state. That is
  // why each change below needs one frame for the state and a second for the destination.
  EXPECT_NEAR(Agent(boss).destination().z, post.z, 1e-3) << "the state shows from the next frame";
  Frames(1);
  EXPECT_NEAR(Agent(boss).destination().z, post.z - 20, 1e-3) << "after the hero";

  // Just 0.1 beyond the reach of 20 units, which counts as within. The same limit ends a chase
  // that starts one; there is no wider radius for giving up.
  hero().transform().SetPosition(post + glm::vec3(0, 0, -20.1f));
  Frames(1);
  EXPECT_EQ(logic->enemyState, EnemyState::idle) << "20.1 units while chasing: back to the post";
  Frames(1);
  EXPECT_NEAR(Agent(boss).destination().z, post.z, 1e-3);

  // Unlike the ordinary enemies, which stop refreshing after a win, the boss must still react when
  // the hero comes near.
  hero().isWin = true;
  hero().transform().SetPosition(post + glm::vec3(0, 0, -5));
  Frames(2);
  EXPECT_NEAR(Agent(boss).destination().z, post.z - 5, 1e-3) << "the boss keeps its rules after a win";
}

TEST_F(EnemyTest, OrdinaryEnemiesHuntTheHeroRefreshingOnceASecond) {
  Play("3");
  hero().SetEnabled(false);
  engine::GameObject* enemy = Ordinary({30, 0, 30});
  Frames(1);
  Agent(enemy).Stop();
  EXPECT_NEAR(Agent(enemy).destination().x, 0, 1e-3) << "the first refresh comes at once";
  hero().transform().SetPosition({-40, 1, 10});
  // Half a second after the first refresh the old destination must still stand. The next wait
  // brings the total to 1.05 s, just past the second refresh.
  RunFor(0.5);
  EXPECT_NEAR(Agent(enemy).destination().x, 0, 1e-3);
  RunFor(0.55);
  EXPECT_NEAR(Agent(enemy).destination().x, -40, 1e-3);
  EXPECT_NEAR(Agent(enemy).destination().z, 10, 1e-3);

  hero().isWin = true;
  // The hero stays put for this second, so a refresh already under way would still aim at -40.
  // After the move, three more seconds would show any refresh that went on.
  RunFor(1);
  hero().transform().SetPosition({20, 1, -20});
  RunFor(3);
  EXPECT_NEAR(Agent(enemy).destination().x, -40, 1e-3) << "stops refreshing once the hero has won";
}

TEST_F(EnemyTest, TouchingTheHeroStopsTheEnemyAndLeavingSendsItOn) {
  Play("3");
  engine::GameObject* enemy = Ordinary({0, 0, 2});
  Frames(3);
  EXPECT_TRUE(Agent(enemy).isStopped());
  EXPECT_TRUE(Anim(enemy, "isPlayer"));
  const glm::vec3 facing = enemy->transform().forward();
  // The facing is flattened to the ground and its second component is the world's z. The enemy
  // stands at +Z of the hero, so -1 means it looks straight at it.
  EXPECT_NEAR(glm::normalize(glm::vec2(facing.x, facing.z)).y, -1, 1e-3) << "faces the hero";
  // Opens the attack volume by hand, so that leaving the hero has something to close.
  enemy->GetComponent<EnemyControl>()->EnemyAttack();
  enemy->transform().SetPosition({0, 0, 80});
  Frames(3);
  EXPECT_FALSE(Agent(enemy).isStopped());
  EXPECT_FALSE(Anim(enemy, "isPlayer"));
  EXPECT_FALSE(enemy->FindChild("attack")->activeSelf()) << "the attack volume goes with it";
}

TEST_F(EnemyTest, SwingEventsOpenAndCloseTheAttackVolume) {
  Play("3");
  engine::GameObject* enemy = Ordinary({0, 0, 60});
  // Looked up by name instead of called directly, so the test also fails if the name no longer
  // resolves.
  engine::FindOperation(*enemy, "", "EnemyAttack")();
  EXPECT_TRUE(enemy->FindChild("attack")->activeSelf());
  // Set as if this swing had already hurt the hero; closing the volume has to clear it, or the
  // next swing could do no harm.
  hero().isBlood = true;
  engine::FindOperation(*enemy, "", "EnemyAttackClose")();
  EXPECT_FALSE(enemy->FindChild("attack")->activeSelf());
  EXPECT_FALSE(hero().isBlood) << "the next swing may hurt";
}

// ---------------------------------------------------------------------------------------------
// Hits and deaths

TEST_F(EnemyTest, AProjectileHitRecoilsDamagesAndIsUsedUp) {
  Play("12");
  engine::GameObject* enemy = Ordinary({0, 0, 20});
  Frames(1);
  // With the agent off, the recoil is the sole source of the movement measured below.
  Agent(enemy).SetEnabled(false);
  const glm::vec3 before = enemy->transform().position();
  engine::Ref<engine::GameObject> shot = ShootAt(enemy);
  // Cleared after the spawn and before the step, so the list holds just what the hit plays.
  ClearSounds();
  PhysicsFrame();
  Frames(1);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"enemyInjured"});
  EXPECT_TRUE(Anim(enemy, "isHit"));
  // The enemy must survive this hit to show a recoil. The tests about death raise the attack in
  // the save first, so that a single projectile kills.
  EXPECT_EQ(enemy->GetComponent<EnemyControl>()->Health(), 5);
  EXPECT_FALSE(shot);
  RunFor(1.05);
  EXPECT_FALSE(Anim(enemy, "isHit"));
  const glm::vec3 moved = enemy->transform().position() - before;
  // The hero is at the origin and the enemy at z = 20, so away from the hero is +Z, with no
  // sideways drift.
  EXPECT_NEAR(moved.z, 5, 0.3) << "slid straight away from the hero";
  EXPECT_NEAR(moved.x, 0, 0.05);
}

TEST_F(EnemyTest, EachChapterSoundsItsOwnHitAndDeath) {
  // Saved before the level is played. One projectile then kills, and a single physics step yields
  // both sounds, the hit before the death.
  save().SetInt(keys::kAttack, 10);
  for (auto [scene, hit, death] : {std::tuple{"12", "enemyInjured", "enemyDie"}, std::tuple{"13", "mummyInjured", "mummyDie"},
                                   std::tuple{"25", "robotInjured", "robotDie"}}) {
    Play(scene);
    engine::GameObject* enemy = Ordinary({0, 0, 20});
    ShootAt(enemy);
    ClearSounds();
    PhysicsFrame();
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{hit, death})) << scene;
  }
}

TEST_F(EnemyTest, DeathCountsFallsOverAndGoesASecondLater) {
  save().SetInt(keys::kAttack, 10);
  Play("3");
  engine::Ref<engine::GameObject> enemy = Ordinary({0, 0, 20});
  ShootAt(enemy.get());
  PhysicsFrame();
  // All checks down to the hero's animation are made right after the one physics step: a death
  // counts and disables the enemy at once, and just the removal of the object waits a second.
  EXPECT_EQ(level().enemyNum, 1);
  EXPECT_EQ(EnemiesProgress(), "（1/2）");
  EXPECT_FALSE(IsTarget(enemy.get()));
  EXPECT_FALSE(enemy->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(Agent(enemy.get()).enabled());
  EXPECT_FALSE(enemy->GetComponent<EnemyControl>()->isDie) << "enemies do not set the flag";
  EXPECT_TRUE(enemy->FindChild("Effect(Clone)"));
  // Euler angles may come back as 270 or as -90 for the same pose; the remainder by 360 turns 270
  // into -90, so either passes.
  EXPECT_NEAR(std::remainder(enemy->transform().localEulerAngles().x, 360.0f), -90, 1e-3) << "tipped over";
  EXPECT_FALSE(hero().ani->GetBool("isHit"));
  RunFor(0.9);
  EXPECT_TRUE(enemy);
  RunFor(0.2);
  EXPECT_FALSE(enemy);
}

TEST_F(EnemyTest, TwoProjectilesInOneStepKillOnce) {
  save().SetInt(keys::kAttack, 10);
  Play("3");
  engine::GameObject* enemy = Ordinary({0, 0, 20});
  engine::Ref<engine::GameObject> first = ShootAt(enemy);
  engine::Ref<engine::GameObject> second = ShootAt(enemy);
  PhysicsFrame();
  EXPECT_EQ(level().enemyNum, 1);
  // Exactly one of the two may be gone. If both hits were handled, the kill count would be 2 and
  // both projectiles would be used up.
  EXPECT_NE(bool(first), bool(second)) << "the dead enemy does not consume the other projectile";
}

TEST_F(EnemyTest, TheThirdKillStillCountsAndTheTaskCompletesOnce) {
  save().SetInt(keys::kAttack, 10);
  Play("3");
  for (int i = 0; i < 3; ++i) {
    // Ten units apart, so that each projectile overlaps just its own enemy.
    engine::GameObject* enemy = Ordinary({10.0f * i, 0, 20});
    ShootAt(enemy);
    PhysicsFrame();
  }
  EXPECT_EQ(level().enemyNum, 3);
  EXPECT_EQ(EnemiesProgress(), "（3/2）");
  // The task completes at the second kill. The third still moves the text to 3 of 2, but must not
  // give another star.
  EXPECT_EQ(quest().starNum, 1);
}

TEST_F(EnemyTest, WithABossTaskOrdinaryKillsCountButCompleteNothing) {
  save().SetInt(keys::kAttack, 10);
  Play("3", "BossLevel");
  for (int i = 0; i < 2; ++i) {
    ShootAt(Ordinary({10.0f * i, 0, 20}));
    PhysicsFrame();
  }
  // The level's own count goes up even though the text and the stars stay at zero; the two are
  // kept apart.
  EXPECT_EQ(level().enemyNum, 2);
  EXPECT_EQ(EnemiesProgress(), "（0/2）") << "the enemies text does not change";
  EXPECT_EQ(quest().starNum, 0);
}

TEST_F(EnemyTest, TheBossDeathCountsCompletesItsTaskAndOpensTheWater) {
  save().SetInt(keys::kAttack, 20);
  Play("3", "BossLevel");
  engine::GameObject* gate = engine::GameObject::Create("Gate");
  // The collider starts solid. Becoming a trigger is what opens the way, since a trigger reports
  // contacts without blocking.
  auto* gateCollider = gate->AddComponent<engine::BoxCollider>();
  engine::GameObject* boss = Boss({0, 0, 40});
  boss->GetComponent<Enemy>()->water = gate;
  ClearSounds();
  ShootAt(boss);
  PhysicsFrame();
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"enemyInjured", "enemyDie"}));
  EXPECT_EQ(level().enemyBoss, 1);
  // A boss is counted in enemyBoss alone; adding it here too would mix the two tasks.
  EXPECT_EQ(level().enemyNum, 0);
  EXPECT_EQ(quest().enemyBossText->text, "（1/1）");
  EXPECT_EQ(quest().starNum, 1);
  EXPECT_TRUE(gateCollider->isTrigger);
  EXPECT_FALSE(IsTarget(boss));
}

}  // namespace
}  // namespace game::testing
