// The attack and shield buttons, and the projectile.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"

namespace game::testing {
namespace {

class CombatTest : public LevelTest {
 protected:
  // Destroyed objects can still be among the roots until they are removed, so pending ones are
  // left out. The pointers are raw: fetch them again after running frames.
  std::vector<engine::GameObject*> Projectiles() {
    std::vector<engine::GameObject*> found;
    for (auto& root : engine.scenes().activeScene().roots())
      if (root->name == "Projectile(Clone)" && !root->isDestroyPending()) found.push_back(root.get());
    return found;
  }
  engine::GameObject* Target(glm::vec3 at) {
    engine::GameObject* enemy = Spawn("Prefabs/TestEnemy", at);
    // With its agent off the enemy stays at the distance the test chose. The list filled next is
    // the one the buttons pick their target from.
    enemy->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    buttons().enemys.emplace_back(enemy);
    return enemy;
  }
  // Stands in for an enemy's attack volume at the hero's place. It does nothing until a physics
  // step runs, so create it just before the step that should hit.
  engine::GameObject* Swing() {
    engine::GameObject* volume = engine::GameObject::Create("Swing");
    volume->tag = "Attack";
    volume->layer = 12;
    volume->transform().SetPosition(hero().transform().position() + glm::vec3(0, 5, 1));
    volume->AddComponent<engine::BoxCollider>()->isTrigger = true;
    return volume;
  }
  engine::GameObject* Cooldown() { return At("Level/HUD/Attack/Cooldown"); }
};

TEST_F(CombatTest, TwoPressesWithinTheCooldownFireOneProjectile) {
  Play("3");
  ClearSounds();
  buttons().Shot();
  RunFor(0.45);
  EXPECT_TRUE(Projectiles().empty()) << "the projectile leaves half a second after the press";
  RunFor(0.1);
  EXPECT_EQ(Projectiles().size(), 1u);
  // This press comes 0.55 s after the first, inside the one-second cooldown. The next one, at 1.15
  // s, is past it and fires.
  buttons().Shot();
  RunFor(0.6);
  EXPECT_EQ(Projectiles().size(), 1u);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"launch"}) << "an ignored press makes no sound";
  buttons().Shot();
  RunFor(0.6);
  EXPECT_EQ(Projectiles().size(), 2u);
}

TEST_F(CombatTest, CooldownDrainsTheOverlayAndHoldsTheHeroForOneSecond) {
  Play("3");
  EXPECT_FALSE(Cooldown()->activeSelf());
  buttons().Shot();
  RunFor(0.5);
  EXPECT_TRUE(Cooldown()->activeSelf());
  // The fill runs from 1 to 0 over the second, so half is left at 0.5 s; the tolerance covers
  // nearly two frames.
  EXPECT_NEAR(Cooldown()->GetComponent<engine::Image>()->fillAmount, 0.5f, 0.03f);
  // Here isMove is true while the hero is held, and it clears together with isAttack when the
  // cooldown ends.
  EXPECT_TRUE(buttons().isMove);
  RunFor(0.45);
  EXPECT_TRUE(buttons().isAttack);
  RunFor(0.1);
  EXPECT_FALSE(Cooldown()->activeSelf());
  EXPECT_FALSE(buttons().isAttack);
  EXPECT_FALSE(buttons().isMove);
}

TEST_F(CombatTest, TheHeroTurnsToATargetWithin150Units) {
  for (auto [distance, turns] : {std::pair{149.0f, true}, std::pair{151.0f, false}}) {
    Play("3");
    Target({distance, 1, 0});
    buttons().Shot();
    // Range does not affect the choice of target: at 151 units the enemy is still chosen, but the
    // hero keeps facing +Z. No frame runs before the facing is read, so the turn happens inside
    // Shot.
    EXPECT_EQ(buttons().target(), buttons().enemys.back().get());
    const glm::vec3 facing = hero().transform().forward();
    EXPECT_NEAR(facing.x, turns ? 1 : 0, 1e-3) << distance;
    RunFor(0.6);
    ASSERT_EQ(Projectiles().size(), 1u);
    EXPECT_NEAR(glm::dot(Projectiles()[0]->transform().forward(), facing), 1, 1e-4)
        << "the projectile flies the way the hero faces";
  }
}

TEST_F(CombatTest, TheNearestEnemyAnywhereIsTheTarget) {
  Play("3");
  Target({0, 1, 400});
  engine::GameObject* nearest = Target({0, 1, -300});
  Target({500, 1, 0});
  EXPECT_EQ(buttons().Distance(), nearest);
  // Distance returns the object and fills enemies with the distances in ascending order, not in
  // the order of listing. The similar name enemys is the list of objects.
  EXPECT_EQ(buttons().enemies, (std::vector<float>{300, 400, 500}));
}

TEST_F(CombatTest, EnemiesAtTheSameDistanceGiveTheFirstListedAndTheShotFires) {
  Play("3");
  engine::GameObject* first = Target({10, 1, 0});
  Target({-10, 1, 0});
  buttons().Shot();
  EXPECT_EQ(buttons().target(), first);
  // Both enemies are 10 units away and share one entry, so the number of distances may be smaller
  // than the number of enemies.
  EXPECT_EQ(buttons().enemies.size(), 1u) << "one distance";
  RunFor(0.6);
  EXPECT_EQ(Projectiles().size(), 1u);
}

TEST_F(CombatTest, WithNoEnemyLeftTheShotFiresStraightAhead) {
  Play("3");
  // Turned by 30 degrees so that a shot along the world's +Z would fail the test.
  hero().transform().SetRotation(engine::QuatFromEuler({0, 30, 0}));
  buttons().Shot();
  RunFor(0.6);
  ASSERT_EQ(Projectiles().size(), 1u);
  EXPECT_NEAR(glm::dot(Projectiles()[0]->transform().forward(), hero().transform().forward()), 1, 1e-4);
  const glm::vec3 fromFirePoint =
      Projectiles()[0]->transform().position() - At("Level/Hero/body/visual angle/firePoint")->transform().position();
  EXPECT_NEAR(glm::dot(glm::normalize(fromFirePoint), hero().transform().forward()), 1, 1e-2)
      << "left from the fire point (which bobs with the walk animation)";
}

TEST_F(CombatTest, ShotAnimationRunsForSevenTenthsOfASecond) {
  Play("3");
  buttons().Shot();
  EXPECT_TRUE(hero().ani->GetBool("isAttack"));
  RunFor(0.65);
  EXPECT_TRUE(hero().ani->GetBool("isAttack"));
  RunFor(0.1);
  EXPECT_FALSE(hero().ani->GetBool("isAttack"));
  // Lets the cooldown run out, so the second press is accepted and the missing animation can be
  // due to the hero's flag alone.
  RunFor(1);
  hero().isAttack = true;  // an enemy's attack touches the hero: no attack animation
  buttons().Shot();
  EXPECT_FALSE(hero().ani->GetBool("isAttack"));
}

TEST_F(CombatTest, ProjectileFliesAndGoesAfterItsLifetimeOrAtAnObstacle) {
  Play("3");
  buttons().Shot();
  RunFor(0.55);
  ASSERT_EQ(Projectiles().size(), 1u);
  // The Ref turns false once the object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> shot = Projectiles()[0];
  const glm::vec3 from = shot->transform().position();
  RunFor(0.5);
  EXPECT_NEAR(glm::distance(shot->transform().position(), from), 20, 1) << "40 units a second";
  // The shot left at about 0.5 s and the clock now reads 2.65 s, just past its lifetime.
  RunFor(1.6);
  EXPECT_FALSE(shot) << "gone after its 2 s";

  RunFor(1);
  buttons().Shot();
  RunFor(0.55);
  shot = Projectiles()[0];
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->tag = "Obstacle";
  // The wall's near face is 3.5 units ahead, under 0.1 s of flight. The shot disappears long
  // before its lifetime could end it.
  wall->transform().SetPosition(shot->transform().position() + shot->transform().forward() * 4.0f);
  wall->AddComponent<engine::BoxCollider>()->size = glm::vec3(10, 10, 1);
  RunFor(0.2);
  EXPECT_FALSE(shot) << "stopped by the wall";
}

TEST_F(CombatTest, ShieldProtectsForSixSeconds) {
  for (auto [hitAt, hurts] : {std::pair{5.9, false}, std::pair{6.1, true}}) {
    Play("3");
    ClearSounds();
    buttons().Shield();
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"openEat"});
    // Stops one physics step short, because PhysicsFrame adds that step and the hit then lands at
    // hitAt.
    RunFor(hitAt - engine::Time::kFixedDeltaTime);
    Swing();
    PhysicsFrame();
    EXPECT_EQ(hero().Health(), hurts ? 90 : 100) << "hit at " << hitAt << " s";
  }
}

TEST_F(CombatTest, ShieldBubbleGrowsThenShrinksAndTheButtonHides) {
  Play("3");
  // Gives the button a known full size, so that its shrinking to 0 can be measured.
  level().shield->transform().localScale = glm::vec3(1);
  buttons().Shield();
  RunFor(1.05);
  EXPECT_NEAR(buttons().shieldBubble()->transform().localScale.x, 6, 1e-3);
  EXPECT_NEAR(level().shield->transform().localScale.x, 0, 1e-3);
  RunFor(3.9);
  EXPECT_NEAR(buttons().shieldBubble()->transform().localScale.x, 6, 1e-3) << "full size until 5 s";
  RunFor(1.1);
  EXPECT_NEAR(buttons().shieldBubble()->transform().localScale.x, 0, 1e-3);
}

TEST_F(CombatTest, ASecondShieldDoesNotOutlastTheFirstsEnd) {
  Play("3");
  buttons().Shield();
  RunFor(3);
  buttons().Shield();
  // The clock is at 6.1 s: the first shield ended at 6 s, while the second, begun at 3 s, would
  // have lasted until 9 s.
  RunFor(3.1);
  EXPECT_FALSE(hero().isShield) << "the first timeline's end clears it";
  RunFor(3);
  EXPECT_FALSE(hero().isShield);
}

}  // namespace
}  // namespace game::testing
