// The hero in a level: walking where the joystick points, gravity, the sweep that takes enemy
// hits, pickups and the goal, and the trigger contacts with enemies.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/OrbitCameraRig.h"
#include "game/core/SaveKeys.h"
#include "game/level/DrogController.h"
#include "game/story/Plots.h"

namespace game::testing {
namespace {

// Drives the hero of a loaded level without real input or enemies: tests write the joystick's
// state into the knob, place tagged volumes and pickups near the hero, step the physics, and read
// back position, health, animation flags and the level's counters. Play comes before the helpers,
// since they reach into the loaded scene, while saved values such as health or the story stage are
// written before Play. The joystick's state stays as set until a test changes it, so one call
// keeps the hero walking through a whole RunFor.
class HeroTest : public LevelTest {
 protected:
  DrogController& knob() { return *ComponentAt<DrogController>("Level/HUD/ForwardRocker/Core"); }
  bool Anim(const char* parameter) { return hero().ani->GetBool(parameter); }

  // A fixed camera with the given heading, so that the joystick's "up" walks that way.
  void CameraHeading(float degrees) {
    engine::GameObject* camera = At("Level/CameraRig");
    camera->GetComponent<engine::OrbitCameraRig>()->SetEnabled(false);
    // The camera is also pitched by 20°, so the walking tests show that only its heading steers
    // the hero and that the walk stays level.
    camera->transform().SetRotation(engine::QuatFromEuler({20, degrees, 0}));
  }
  void Joystick(OperateEnum state, glm::vec2 offset) {
    knob().operateType = state;
    knob().transform().localPosition = glm::vec3(offset, 0);
  }
  // An enemy's attack volume where the sweep finds it.
  engine::GameObject* AttackVolume(glm::vec3 offset = {0, 5, 1}) {
    // Tag, layer and place are set before the collider is added, so that no collider appears at
    // the origin, where the hero starts. The default offset is within the sweep; the trigger test
    // uses a place beside the hero instead.
    engine::GameObject* volume = engine::GameObject::Create("Swing");
    volume->tag = "Attack";
    volume->layer = 12;
    volume->transform().SetPosition(hero().transform().position() + offset);
    volume->AddComponent<engine::BoxCollider>()->isTrigger = true;
    return volume;
  }
};

TEST_F(HeroTest, WalksThirtyUnitsASecondWhereTheJoystickPointsFromTheCamerasHeading) {
  Play("3");
  CameraHeading(90);
  Joystick(OperateEnum::Move, {0, 80});
  // With a heading of 90° the joystick's "up" becomes +X. One step covers 30 * 0.02 = 0.6 units,
  // so the tolerance of 1 allows for about one step at the start.
  RunFor(1, 0.02);
  const glm::vec3 at = hero().transform().position();
  EXPECT_NEAR(at.x, 30, 1.0);
  EXPECT_NEAR(at.z, 0, 0.5);
  EXPECT_NEAR(at.y, 1, 0.1) << "stays on the ground";
  EXPECT_TRUE(Anim("isWalk"));
  const glm::vec3 facing = hero().transform().forward();
  EXPECT_NEAR(facing.x, 1, 1e-2) << "turned to walk that way";
  EXPECT_NEAR(facing.y, 0, 1e-4);
}

TEST_F(HeroTest, SpeedDoesNotDependOnHowFarTheKnobIsPushedPastTheDeadZone) {
  Play("3");
  CameraHeading(0);
  // An offset of 15 must cover the same 30 units in a second as 80 does in the test above: the
  // knob gives the direction, not the speed.
  Joystick(OperateEnum::Move, {0, 15});
  RunFor(1, 0.02);
  EXPECT_NEAR(hero().transform().position().z, 30, 1.0);
}

TEST_F(HeroTest, AKnobInsideTheDeadZoneWalksOnTheSpot) {
  Play("3");
  CameraHeading(0);
  RunFor(0.5, 0.02);
  const float radius = knob().maxRadius;
  struct Case {
    glm::vec2 offset;  // in radii
    bool moves;
  };
  // The second case is 0.08 on each axis, about 0.113 long, and still must not move; 0.13 along
  // one axis must.
  for (Case c : {Case{{0, 0.05f}, false}, Case{{0.08f, -0.08f}, false}, Case{{0, 0.13f}, true}, Case{{-0.2f, 0}, true}}) {
    const glm::vec3 before = hero().transform().position();
    Joystick(OperateEnum::Move, c.offset * radius);
    RunFor(0.2, 0.02);
    const float walked = glm::distance(glm::vec2(hero().transform().position().x, hero().transform().position().z),
                                       glm::vec2(before.x, before.z));
    // Full speed covers 6 units in 0.2 s, so a limit of 1 clearly separates walking from standing.
    // Height is left out of the distance.
    EXPECT_EQ(walked > 1.0f, c.moves) << "offset " << c.offset.x << ", " << c.offset.y << " walked " << walked;
    EXPECT_TRUE(Anim("isWalk"));
  }
}

TEST_F(HeroTest, KnobHeldOnTheCentreWalksOnTheSpot) {
  Play("3");
  CameraHeading(0);
  const glm::quat turned = hero().transform().rotation();
  RunFor(0.5, 0.02);  // settle on the floor first: the controller keeps a skin's width above it
  const glm::vec3 standing = hero().transform().position();
  // A zero offset has no direction to turn to, so the rotation must stay exactly as it was,
  // although the walk animation plays.
  Joystick(OperateEnum::Move, {0, 0});
  RunFor(0.5, 0.02);
  EXPECT_TRUE(Anim("isWalk"));
  EXPECT_NEAR(glm::distance(hero().transform().position(), standing), 0, 1e-3);
  EXPECT_EQ(hero().transform().rotation(), turned);
}

TEST_F(HeroTest, PressedButNotDraggedKeepsTheLastWalkAnimation) {
  Play("3");
  // Both values are tried because the pressed state must leave the flag alone, neither setting nor
  // clearing it. The knob's offset of 80 shows that the state decides here, not the offset.
  for (bool walking : {true, false}) {
    hero().ani->SetBool("isWalk", walking);
    Joystick(OperateEnum::Down, {0, 80});
    RunFor(0.5, 0.02);
    EXPECT_EQ(Anim("isWalk"), walking);
    EXPECT_NEAR(hero().transform().position().z, 0, 1e-3);
  }
  hero().ani->SetBool("isWalk", true);
  Joystick(OperateEnum::Up, {0, 0});
  PhysicsFrame();
  EXPECT_FALSE(Anim("isWalk"));
}

TEST_F(HeroTest, StandsStillWhileShootingWinningOrDead) {
  Play("3");
  CameraHeading(0);
  Joystick(OperateEnum::Move, {0, 80});
  // A true isMove holds the hero still, and the joystick stays pushed for the rest of the test. It
  // is cleared again below so that isWin alone has to stop the hero.
  buttons().isMove = true;
  RunFor(0.5, 0.02);
  EXPECT_NEAR(hero().transform().position().z, 0, 1e-3);
  EXPECT_FALSE(Anim("isWalk"));
  buttons().isMove = false;
  hero().isWin = true;
  RunFor(0.5, 0.02);
  EXPECT_NEAR(hero().transform().position().z, 0, 1e-3);
}

TEST_F(HeroTest, FallsUnderGravityOntoTheGround) {
  Play("3");
  hero().transform().SetPosition({0, 8, 0});
  RunFor(2, 0.02);
  EXPECT_NEAR(hero().transform().position().y, 1, 0.1);
  EXPECT_TRUE(hero().controller->isGrounded());
  // The comparison is exact. On the ground the falling speed is put back to -2 at each step
  // instead of growing, and gravity is then added once.
  EXPECT_EQ(hero().velocity.y, -2 + hero().gravity * 0.02f) << "held at -2 on the ground, then one step of gravity";
}

// ---------------------------------------------------------------------------------------------
// Enemy hits

TEST_F(HeroTest, OneSwingCostsHealthOnceHoweverLongItOverlaps) {
  Play("3");
  AttackVolume();
  ClearSounds();
  // The volume overlaps for about fifty steps. The first takes 10 health and sets isBlood, and
  // while that flag is set the later steps take nothing.
  RunFor(1, 0.02);
  EXPECT_EQ(hero().Health(), 90);
  EXPECT_TRUE(hero().isBlood);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"injured"});
  hero().isBlood = false;  // the enemy ended its swing
  PhysicsFrame();
  EXPECT_EQ(hero().Health(), 80) << "the next swing hurts again";
}

TEST_F(HeroTest, TwoVolumesInOneStepCostOneHit) {
  Play("3");
  AttackVolume({1, 5, 0});
  AttackVolume({-1, 5, 0});
  // The first volume handled must set the flag before the second is looked at; otherwise this step
  // would cost 20.
  PhysicsFrame();
  EXPECT_EQ(hero().Health(), 90);
}

TEST_F(HeroTest, RaisedShieldAbsorbsTheSwingWithoutUsingItUp) {
  Play("3");
  hero().isShield = true;
  AttackVolume();
  ClearSounds();
  RunFor(0.5, 0.02);
  EXPECT_EQ(hero().Health(), 100);
  // An absorbed swing must not set isBlood, or the same swing could not hurt after the shield
  // drops.
  EXPECT_FALSE(hero().isBlood);
  EXPECT_TRUE(SoundsPlayed().empty());
  hero().isShield = false;
  PhysicsFrame();
  EXPECT_EQ(hero().Health(), 90) << "the same swing hurts once the shield drops";
}

TEST_F(HeroTest, AHitToZeroHealthLosesTheLevel) {
  // Health is read from the save when the level starts, so this comes before Play. One hit of 10
  // then leaves exactly 0.
  save().SetInt(keys::kHp, 10);
  Play("3");
  AttackVolume();
  PhysicsFrame();
  EXPECT_EQ(hero().Health(), 0);
  EXPECT_TRUE(hero().isDie);
  EXPECT_TRUE(Anim("isDie"));
  // The lose panel waits two seconds after the death.
  RunFor(2.1);
  EXPECT_TRUE(level().losePanel->activeSelf());
}

TEST_F(HeroTest, NoHitsAfterTheGoal) {
  Play("3");
  ReachGoal();
  AttackVolume();
  RunFor(0.5, 0.02);
  EXPECT_EQ(hero().Health(), 100);
}

// ---------------------------------------------------------------------------------------------
// Pickups and the goal

TEST_F(HeroTest, PickupsAreCountedAndRemoved) {
  Play("3");
  engine::GameObject* fertilizer = PickupNearHero("Fertilizer");
  // The Ref turns empty when its object is destroyed, so it can be tested afterwards, which a
  // plain pointer cannot.
  engine::Ref<engine::GameObject> kept = fertilizer;
  ClearSounds();
  PhysicsFrame();
  EXPECT_EQ(level().fertilizer, 1);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"get"});
  EXPECT_FALSE(kept) << "the pickup goes";

  PickupNearHero("Shield");
  ClearSounds();
  PhysicsFrame();
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"eat"});
  RunFor(1.1);
  EXPECT_NEAR(level().shield->transform().localScale.x, 1, 1e-4) << "the shield button shows";

  PickupNearHero("Heart");
  PhysicsFrame();
  EXPECT_EQ(level().heart, 1);
  // A pickup raises both counters; hearts is the one that a win adds to the saved total.
  EXPECT_EQ(level().hearts, 1);
}

// Removal waits for the frame's end, so a later step can find the same pickup again. It has to be
// remembered as taken, or the counters would read 2 or 3.
TEST_F(HeroTest, APickupFoundByTwoStepsOfOneFrameCountsOnce) {
  Play("3");
  PickupNearHero("Fertilizer");
  PickupNearHero("Heart");
  Frames(1, 0.05);  // two or three physics steps before the frame's end removes the pickups
  EXPECT_EQ(level().fertilizer, 1);
  EXPECT_EQ(level().heart, 1);
}

TEST_F(HeroTest, ReachingTheGoalWins) {
  Play("3");
  ClearSounds();
  ReachGoal();
  EXPECT_TRUE(hero().isWin);
  EXPECT_TRUE(Anim("isWin"));
  // Only the first sound is compared, since the win panel may add its own after it.
  EXPECT_EQ(SoundsPlayed().front(), "win");
  EXPECT_TRUE(level().winPanel->activeSelf());
  RunFor(0.5, 0.02);
  PickupNearHero("Fertilizer");
  RunFor(0.5, 0.02);
  EXPECT_EQ(level().fertilizer, 0) << "after the win the sweep handles nothing";
}

TEST_F(HeroTest, StoryLevelsOpenTheirClosingDialogueFirst) {
  struct Case {
    const char* scene;
    int stage;
    int panel;  // -1: no story, the win panel at once
  };
  // A dialogue opens only when scene and stage belong together: scene 13 tells its story at stage
  // 2 but not at stage 3. The panel is a child index counted from 0, so 3 means Plot04.
  for (Case c : {Case{"13", 2, 3}, Case{"13", 3, -1}, Case{"1", 1, 1}, Case{"23", 3, 4}, Case{"35", 5, 6},
                 Case{"35", 4, -1}}) {
    save().SetInt(keys::kStoryStage, c.stage);
    Play(c.scene);
    engine::GameObject* story = engine::GameObject::Create("Story");
    engine::GameObject* levelObjects = engine::GameObject::Create("Objects", story);
    engine::GameObject* playCanvas = engine::GameObject::Create("Canvas", levelObjects);
    engine::GameObject* storyCanvas = engine::GameObject::Create("StoryCanvas", story);
    // Canvas and panels start hidden, so finding them active later proves that the win opened
    // them.
    storyCanvas->SetActive(false);
    engine::GameObject* panels = engine::GameObject::Create("Panels", storyCanvas);
    for (int i = 1; i <= 7; ++i) engine::GameObject::Create("Plot0" + std::to_string(i), panels)->SetActive(false);
    auto* plots = story->AddComponent<Plots>();
    plots->objects = levelObjects;
    plots->canvas = storyCanvas;
    plots->plotPanel = panels;

    ReachGoal();
    const bool tells = c.panel >= 0;
    EXPECT_EQ(level().winPanel->activeSelf(), !tells) << c.scene << " at stage " << c.stage;
    EXPECT_EQ(playCanvas->activeSelf(), !tells);
    EXPECT_EQ(storyCanvas->activeSelf(), tells);
    if (tells) {
      EXPECT_TRUE(panels->child(static_cast<size_t>(c.panel))->activeSelf()) << c.scene;
    }
  }
}

TEST_F(HeroTest, WithoutAStoryControllerTheWinPanelOpensAtOnce) {
  // Scene 1 at stage 1 would open a dialogue if the scene had a Plots component, as the test above
  // shows.
  save().SetInt(keys::kStoryStage, 1);
  Play("1");
  ReachGoal();
  EXPECT_TRUE(level().winPanel->activeSelf());
}

// ---------------------------------------------------------------------------------------------
// Trigger contacts

TEST_F(HeroTest, AnAttackTouchingTheHeroTurnsItAndAnEnemyLeavingEndsTheHit) {
  Play("3");
  // Two units to the side at the hero's own height, the volume touches the hero but lies outside
  // the sweep, so this contact turns the hero and costs no health.
  engine::GameObject* swing = AttackVolume({2, 0, 0});
  PhysicsFrame();
  EXPECT_TRUE(hero().isAttack);
  EXPECT_TRUE(Anim("isHit"));
  EXPECT_NEAR(hero().transform().forward().x, 1, 1e-3) << "looks at the swing";
  EXPECT_EQ(hero().Health(), 100) << "out of the sweep: no damage";

  engine::GameObject* body = engine::GameObject::Create("Body");
  body->tag = "Enemy";
  body->transform().SetPosition(hero().transform().position() + glm::vec3(-2, 0, 0));
  body->AddComponent<engine::BoxCollider>();
  PhysicsFrame();
  // The swing stays where it is, so it is the enemy's body moving out of contact that ends the
  // hit.
  body->transform().SetPosition({50, 0, 50});
  PhysicsFrame();
  PhysicsFrame();
  EXPECT_FALSE(hero().isAttack);
  EXPECT_FALSE(Anim("isHit"));
  (void)swing;
}

}  // namespace
}  // namespace game::testing
