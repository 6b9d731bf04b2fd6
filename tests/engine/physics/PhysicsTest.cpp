/*
 * Checks how characters, triggers and queries behave in a small world of boxes and capsule heroes.
 * Starting positions are written straight into transforms, characters advance through Move, and
 * Frames runs the engine. A character's position is read right after Move with no frame between,
 * while trigger events are read from a ContactLog once Frames has run. Where a test alters a
 * collider after the first Move or query, it runs a frame before relying on the change. Expected
 * positions follow from box faces, the hero's radius of 0.5 and its skin width.
 */
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "tests/engine/scene/EngineFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine::testing {
namespace {

// Notes callbacks by the other object's name in order of arrival, so comparing the whole list
// checks order and count at once. The name is read during the call, so the other game object must
// still be alive then.
class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject().name); }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject().name); }
};

class PhysicsTest : public EngineTest {
 protected:
  // `at` is the centre and `size` the full extent, so a face lies half a size away. No Rigidbody
  // is added; a test that needs a moving box adds its own.
  GameObject* Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform().localPosition = at;
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return go;
  }
  // A capsule hero standing with its feet at `feet`.
  CharacterController* Hero(glm::vec3 feet) {
    GameObject* go = GameObject::Create("hero");
    go->transform().localPosition = feet;
    auto* cc = go->AddComponent<CharacterController>();
    cc->radius = 0.5f;
    cc->height = 2.0f;
    // Half the height up, which puts the capsule's lowest point at the transform's origin, so
    // position().y reads as the height of the feet.
    cc->center = {0, 1, 0};
    return cc;
  }
  // Centred half its thickness below zero, so the top face lies at y = 0.
  void Floor() { Box("floor", {0, -0.5f, 0}, {100, 1, 100}); }
};

TEST_F(PhysicsTest, CharacterStopsAtAWallAndSlidesAlongIt) {
  Floor();
  Box("wall", {0, 2, 5}, {20, 4, 1});  // its near face at z = 4.5
  CharacterController* hero = Hero({0, 0, 0});
  // 100 moves of 0.1 would reach z = 10 if nothing stood in the way, so the wall has to hold the
  // hero at 4.5 - 0.5 = 4.0.
  for (int i = 0; i < 100; ++i) hero->Move({0, -0.1f, 0.1f});
  glm::vec3 p = hero->transform().position();
  EXPECT_NEAR(p.z, 4.0f, 0.05f) << "stopped one radius before the wall";
  EXPECT_NEAR(p.y, 0.0f, 0.05f);
  EXPECT_TRUE(hero->isGrounded());

  // Still pushing into the wall: 50 moves of 0.1 give x = 5 if none of the sideways part is lost,
  // well before the wall ends at x = 10.
  for (int i = 0; i < 50; ++i) hero->Move({0.1f, -0.1f, 0.1f});
  p = hero->transform().position();
  EXPECT_NEAR(p.x, 5.0f, 0.1f) << "the sideways part of the move survives the wall";
  EXPECT_NEAR(p.z, 4.0f, 0.05f);
}

TEST_F(PhysicsTest, CharacterFallsLandsAndClimbsSmallSteps) {
  Floor();
  Box("step", {0, 0.1f, 3}, {4, 0.2f, 2});     // 0.2 high: climbable
  Box("ledge", {0, 0.5f, 8}, {4, 1.0f, 2});    // 1.0 high: a wall
  CharacterController* hero = Hero({0, 5, 0});
  glm::vec3 velocity{0};
  // Speed is added before the move, so after n steps the hero has dropped 0.004 * n * (n + 1), and
  // the 5 units take about 35 steps. The cap of 200 ends the loop if no landing is reported.
  for (int i = 0; i < 200 && !hero->isGrounded(); ++i) {
    velocity.y += -20.0f * 0.02f;
    hero->Move(velocity * 0.02f);
  }
  EXPECT_TRUE(hero->isGrounded());
  EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.05f);

  for (int i = 0; i < 40; ++i) hero->Move({0, -0.05f, 0.1f});
  EXPECT_NEAR(hero->transform().position().y, 0.2f, 0.05f) << "up on the step";
  // 60 more moves would reach about z = 10. The ledge starts at z = 7, so a blocked hero stays
  // near 7 - 0.5 = 6.5, just under the limit.
  for (int i = 0; i < 60; ++i) hero->Move({0, -0.05f, 0.1f});
  EXPECT_LT(hero->transform().position().z, 6.6f) << "the ledge is too high to climb";
}

TEST_F(PhysicsTest, CharacterRestsItsSkinAboveTheFloor) {
  Floor();
  CharacterController* hero = Hero({0, 0, 0});  // touching the floor, as spawned
  std::vector<float> heights;
  for (int i = 0; i < 30; ++i) {
    hero->Move({0, -0.04f, 0});
    EXPECT_TRUE(hero->isGrounded()) << "move " << i;
    heights.push_back(hero->transform().position().y);
  }
  EXPECT_NEAR(heights.back(), hero->skinWidth, 0.002f);
  // Measured against the final height, so the very first move already has to end within 0.002 of
  // it.
  for (float y : heights) EXPECT_NEAR(y, heights.back(), 0.002f) << "no creeping or bouncing";

  CharacterController* sunk = Hero({5, -0.3f, 0});  // something put it into the floor
  sunk->Move({0, -0.04f, 0});
  EXPECT_NEAR(sunk->transform().position().y, sunk->skinWidth, 0.01f) << "pushed out on top";
  EXPECT_TRUE(sunk->isGrounded());
}

TEST_F(PhysicsTest, CharacterWalksUpARampAndStopsAtASteepOne) {
  Floor();
  // Boxes turned about x, so that they rise towards +z from the floor at about z = 1.5 and 4.
  GameObject* ramp = Box("ramp", {0, 0, 2}, {4, 0.5f, 16});
  // A negative turn about x lifts the +z end. At 20 degrees the ramp gains about 0.36 per unit of
  // z, so walking from 1.5 to 6 climbs some 1.6, above the 1.0 asked for below.
  ramp->transform().SetLocalEulerAngles({-20, 0, 0});
  GameObject* cliff = Box("cliff", {10, 0, 4}, {4, 0.5f, 8});
  cliff->transform().SetLocalEulerAngles({-60, 0, 0});
  CharacterController* hero = Hero({0, 0, 0});
  CharacterController* climber = Hero({10, 0, 0});
  for (int i = 0; i < 60; ++i) {
    hero->Move({0, -0.1f, 0.1f});
    climber->Move({0, -0.1f, 0.1f});
  }
  EXPECT_GT(hero->transform().position().y, 1.0f) << "up the 20 degree ramp";
  EXPECT_TRUE(hero->isGrounded());
  // Unhindered, the climber would get to z = 6; the two limits together rule out both climbing the
  // slope and passing through it.
  EXPECT_LT(climber->transform().position().y, 0.5f) << "a 60 degree slope is a wall";
  EXPECT_LT(climber->transform().position().z, 4.0f);
}

TEST_F(PhysicsTest, ACharacterMeetsWhatMovedSinceItLastLooked) {
  Floor();
  CharacterController* a = Hero({0, 0, 0});
  CharacterController* b = Hero({3, 0, 0});
  b->Move({-0.01f, -0.01f, 0});  // b has looked around itself already, with a still far away
  // No frame runs after this, so b's next Move has to find a's new place by itself.
  a->Move({1.6f, -0.01f, 0});
  b->Move({-0.45f, -0.01f, 0});  // a short move, within where b looked before
  EXPECT_NEAR(a->transform().position().x, 1.6f, 0.01f);
  // Unhindered, b would go from 2.99 to 2.54. The two radii add up to 1.0, so it has to stop at
  // 2.6 plus its skin, a difference far beyond the tolerance.
  EXPECT_NEAR(b->transform().position().x, 1.6f + 1.0f + b->skinWidth, 0.005f) << "stopped by a where it is now";

  GameObject* door = Box("door", {0, 1, 20}, {4, 2, 0.2f});
  b->Move({0, -0.01f, 0.01f});
  door->transform().localPosition = {b->transform().position().x, 1, 1.0f};  // slides shut in front of b
  Frames(1, 0.02);
  b->Move({0, -0.01f, 0.45f});
  // The door is 0.2 thick, so its near face is at 1.0 - 0.1 = 0.9; without it b would reach about
  // 0.46.
  EXPECT_NEAR(b->transform().position().z, 0.9f - 0.5f - b->skinWidth, 0.01f) << "stopped by the door";
}

// The heart fills z = 4.5 to 5.5 and the hero reaches 0.5 around its centre, so steps of 0.5 keep
// them overlapping for several frames in a row. One report per frame would repeat the entries.
// Both sides are told, each with the other's name.
TEST_F(PhysicsTest, TriggerEnterAndExitArriveOncePerContact) {
  GameObject* heart = Box("heart", {0, 1, 5}, {1, 1, 1}, true);
  auto* heartLog = heart->AddComponent<ContactLog>();
  CharacterController* hero = Hero({0, 0, 0});
  auto* heroLog = hero->gameObject().AddComponent<ContactLog>();
  for (int step = 0; step < 20; ++step) {
    hero->Move({0, 0, 0.5f});
    Frames(1, 0.02);
  }
  EXPECT_EQ(heartLog->events, (std::vector<std::string>{"enter hero", "exit hero"}));
  EXPECT_EQ(heroLog->events, (std::vector<std::string>{"enter heart", "exit heart"}));
}

// The hero stands inside the box throughout, so only switching the collider starts or ends the
// contact. The extra frames in the first two stages would show a repeated event.
TEST_F(PhysicsTest, ColliderSwitchedOffMidContactLeavesOnce) {
  GameObject* attack = Box("attack", {0, 1, 0}, {2, 2, 2}, true);
  auto* log = attack->AddComponent<ContactLog>();
  Hero({0, 0, 0});
  Frames(3, 0.02);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter hero"}));
  attack->GetComponent<BoxCollider>()->SetEnabled(false);
  Frames(3, 0.02);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter hero", "exit hero"}));
  attack->GetComponent<BoxCollider>()->SetEnabled(true);
  Frames(3, 0.02);
  EXPECT_EQ(log->events.back(), "enter hero") << "switching back on is a new contact";
}

TEST_F(PhysicsTest, DestroyedColliderIsForgottenWithoutCallingIntoIt) {
  GameObject* pickup = Box("pickup", {0, 1, 0}, {2, 2, 2}, true);
  CharacterController* hero = Hero({0, 0, 0});
  auto* heroLog = hero->gameObject().AddComponent<ContactLog>();
  Frames(2, 0.02);
  GameObject::Destroy(pickup);
  Frames(3, 0.02);
  // No exit is expected for a destroyed partner: the log would have to read the name of a game
  // object that is gone.
  EXPECT_EQ(heroLog->events, (std::vector<std::string>{"enter pickup"}));
}

// Neither the zone nor the rock has a Rigidbody or a character, so their overlap goes unreported.
// The cart has the rock's place and size and differs by its Rigidbody, which is enough for an
// enter.
TEST_F(PhysicsTest, StaticPairsAndSolidPairsReportNothing) {
  GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  auto* log = zone->AddComponent<ContactLog>();
  Box("rock", {0, 0, 0}, {1, 1, 1});  // does not move: no contact
  Frames(3, 0.02);
  EXPECT_TRUE(log->events.empty());
  GameObject* cart = Box("cart", {0, 0, 0}, {1, 1, 1});
  cart->AddComponent<Rigidbody>();
  Frames(3, 0.02);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter cart"}));
}

TEST_F(PhysicsTest, TriggerFlagSwitchedAtRunTimeOpensAGate) {
  Floor();
  GameObject* gate = Box("water", {0, 1, 4}, {6, 2, 1});
  CharacterController* hero = Hero({0, 0, 0});
  // The gate starts at z = 3.5, so a blocked hero stays near 3.0, though 40 moves of 0.2 would
  // cover 8.
  for (int i = 0; i < 40; ++i) hero->Move({0, -0.05f, 0.2f});
  EXPECT_LT(hero->transform().position().z, 3.6f);
  gate->GetComponent<BoxCollider>()->isTrigger = true;
  Frames(1, 0.02);
  for (int i = 0; i < 40; ++i) hero->Move({0, -0.05f, 0.2f});
  EXPECT_GT(hero->transform().position().z, 6.0f) << "a trigger no longer blocks";
}

// A trigger of each kind beside a standing capsule hero, just apart and just touching: the shape
// pairs with a closed form and those left to Bullet (a box tilted off the vertical) must agree on
// where touching starts.
struct TriggerShape {
  const char* name;
  glm::vec3 eulerDegrees;
  float touchingAtX;  // the trigger's x where its surface meets the hero's side (hero at x = 0)
  void (*add)(GameObject&);
};

// Six shapes times two gaps give 12 tests. The float is added to touchingAtX, so a positive one
// leaves room and a negative one overlaps.
class TriggerShapes : public PhysicsTest, public ::testing::WithParamInterface<std::tuple<TriggerShape, float>> {};

TEST_P(TriggerShapes, TouchWhereTheSurfacesMeet) {
  auto [shape, gap] = GetParam();
  CharacterController* hero = Hero({0, 0, 0});
  auto* log = hero->gameObject().AddComponent<ContactLog>();
  GameObject* trigger = GameObject::Create("trigger");
  // At y = 1 the trigger is level with the middle of the hero, whose side is straight from 0.5 to
  // 1.5, so the closest points lie along x.
  trigger->transform().localPosition = {shape.touchingAtX + gap, 1, 0};
  trigger->transform().SetLocalEulerAngles(shape.eulerDegrees);
  shape.add(*trigger);
  Frames(2, 0.02);
  if (gap < 0) {
    EXPECT_EQ(log->events, std::vector<std::string>{"enter trigger"});
  } else {
    EXPECT_TRUE(log->events.empty());
  }
}

void AddTriggerBox(GameObject& go) {
  auto* box = go.AddComponent<BoxCollider>();
  box->size = {2, 2, 2};
  box->isTrigger = true;
}
void AddTriggerSphere(GameObject& go) {
  auto* sphere = go.AddComponent<SphereCollider>();
  sphere->radius = 1;
  sphere->isTrigger = true;
}
void AddTriggerCapsule(GameObject& go) {
  auto* capsule = go.AddComponent<CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 2;
  capsule->isTrigger = true;
}

// Each touchingAtX is the hero's radius of 0.5 plus the trigger's reach along x: 1 for the sphere
// and the box, sqrt(2) for the box turned 45 degrees so that an edge faces the hero, 0.5 for the
// capsules. A turn about x leaves that reach alone, so the tilted box keeps 1.5 and the lying
// capsule 1.0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerShapes,
    ::testing::Combine(::testing::Values(TriggerShape{"Sphere", {0, 0, 0}, 1.5f, AddTriggerSphere},
                                         TriggerShape{"Box", {0, 0, 0}, 1.5f, AddTriggerBox},
                                         TriggerShape{"BoxTurnedOnEdge", {0, 45, 0}, 0.5f + std::sqrt(2.0f), AddTriggerBox},
                                         TriggerShape{"BoxTiltedOffVertical", {30, 0, 0}, 1.5f, AddTriggerBox},
                                         TriggerShape{"Capsule", {0, 0, 0}, 1.0f, AddTriggerCapsule},
                                         TriggerShape{"CapsuleLyingAcross", {90, 0, 0}, 1.0f, AddTriggerCapsule}),
                       ::testing::Values(0.01f, -0.01f)),
    [](const auto& info) {
      // Test names must be unique within the suite, so the sign of the gap tells a shape's two
      // tests apart, as in BoxApart and BoxTouching.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) > 0 ? "Apart" : "Touching");
    });

TEST_F(PhysicsTest, OverlapSphereSeesOnlyTheMaskedLayers) {
  GameObject* near12 = Box("attack12", {1, 0, 0}, {1, 1, 1}, true);
  near12->layer = 12;
  GameObject* near0 = Box("body0", {-1, 0, 0}, {1, 1, 1});
  (void)near0;
  GameObject* far12 = Box("far12", {30, 0, 0}, {1, 1, 1}, true);
  far12->layer = 12;
  // Layer n is bit n of the mask. far12 has the right layer but is 30 away, and body0 is near but
  // was not put on layer 12, so a hit has to satisfy both conditions.
  std::vector<Collider*> hits = Physics::OverlapSphere({0, 0, 0}, 2.0f, 1 << 12);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->gameObject().name, "attack12");
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f).size(), 2u);
}

TEST_F(PhysicsTest, AChildColliderFollowsItsParentsPoseAndScale) {
  GameObject* parent = GameObject::Create("carrier");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().SetLocalEulerAngles({0, 90, 0});  // +x turns to -z
  parent->transform().localScale = glm::vec3(2.0f);
  GameObject* child = GameObject::Create("orb", parent);
  // The offset is doubled to (2, 0, 0), turned to (0, 0, -2) and added to the parent's place,
  // which gives (10, 0, -2).
  child->transform().localPosition = {1, 0, 0};
  auto* orb = child->AddComponent<SphereCollider>();
  orb->radius = 0.5f;  // 1.0 at this scale
  // The tiny radius makes this nearly a point test, so probes 0.95 and 1.05 from the centre
  // bracket the orb's scaled radius of 1.0.
  auto found = [](glm::vec3 at) { return Physics::OverlapSphere(at, 0.01f).size(); };
  EXPECT_EQ(found({10, 0, -2}), 1u);
  EXPECT_EQ(found({10, 0, -2 + 0.95f}), 1u);
  EXPECT_EQ(found({10, 0, -2 + 1.05f}), 0u);
  parent->transform().localPosition = {0, 5, 0};
  Frames(1);
  EXPECT_EQ(found({0, 5, -2}), 1u) << "the next frame's queries see where the parent went";
  EXPECT_EQ(found({10, 0, -2}), 0u);
  // The centre is scaled too, so 1 becomes 2 and the orb goes from y = 5 to 7. The probe below
  // lies outside the old sphere, so a hit needs the new centre.
  orb->center = {0, 1, 0};
  Frames(1);
  EXPECT_EQ(found({0, 7, -2}), 1u) << "a new centre shows while nothing on the chain moves";
}

TEST_F(PhysicsTest, OverlapSphereIntoABufferStopsWhenItIsFull) {
  for (int i = 0; i < 3; ++i) Box("crate" + std::to_string(i), {i - 1.0f, 0, 0}, {0.5f, 0.5f, 0.5f});
  Collider* buffer[2] = {nullptr, nullptr};
  // Three crates are in reach, so the result counts what was written, not what was there to find.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3.0f, buffer), 2);
  EXPECT_NE(buffer[0], buffer[1]);
  Collider* roomy[8] = {};
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3.0f, roomy), 3);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3.0f, std::span<Collider*>()), 0);
  EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 1.0f, roomy), 0);
}

TEST_F(PhysicsTest, RaycastReturnsTheNearestHitOnTheMask) {
  // Created before the nearer box, so an answer in order of creation would be the wrong one.
  Box("far", {0, 0, 10}, {2, 2, 2});
  GameObject* nearBox = Box("near", {0, 0, 5}, {2, 2, 2});
  nearBox->layer = 3;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "near");
  // The near box spans z = 4 to 6, so the ray enters at 4; the limit of 3 used further down ends
  // before that face.
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, ~(1 << 3)));
  EXPECT_EQ(hit.collider->gameObject().name, "far");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 3, hit)) << "no direction, no hit";
}

}  // namespace
}  // namespace engine::testing
