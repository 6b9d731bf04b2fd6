#include <string>
#include <vector>

#include "../scene/EngineFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine::testing {
namespace {

class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject().name); }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject().name); }
};

class PhysicsTest : public EngineTest {
 protected:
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
    cc->center = {0, 1, 0};
    return cc;
  }
  void Floor() { Box("floor", {0, -0.5f, 0}, {100, 1, 100}); }
};

TEST_F(PhysicsTest, CharacterStopsAtAWallAndSlidesAlongIt) {
  Floor();
  Box("wall", {0, 2, 5}, {20, 4, 1});  // its near face at z = 4.5
  CharacterController* hero = Hero({0, 0, 0});
  for (int i = 0; i < 100; ++i) hero->Move({0, -0.1f, 0.1f});
  glm::vec3 p = hero->transform().position();
  EXPECT_NEAR(p.z, 4.0f, 0.05f) << "stopped one radius before the wall";
  EXPECT_NEAR(p.y, 0.0f, 0.05f);
  EXPECT_TRUE(hero->isGrounded());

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
  for (int i = 0; i < 200 && !hero->isGrounded(); ++i) {
    velocity.y += -20.0f * 0.02f;
    hero->Move(velocity * 0.02f);
  }
  EXPECT_TRUE(hero->isGrounded());
  EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.05f);

  for (int i = 0; i < 40; ++i) hero->Move({0, -0.05f, 0.1f});
  EXPECT_NEAR(hero->transform().position().y, 0.2f, 0.05f) << "up on the step";
  for (int i = 0; i < 60; ++i) hero->Move({0, -0.05f, 0.1f});
  EXPECT_LT(hero->transform().position().z, 6.6f) << "the ledge is too high to climb";
}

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
  EXPECT_EQ(heroLog->events, (std::vector<std::string>{"enter pickup"}));
}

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
  for (int i = 0; i < 40; ++i) hero->Move({0, -0.05f, 0.2f});
  EXPECT_LT(hero->transform().position().z, 3.6f);
  gate->GetComponent<BoxCollider>()->isTrigger = true;
  Frames(1, 0.02);
  for (int i = 0; i < 40; ++i) hero->Move({0, -0.05f, 0.2f});
  EXPECT_GT(hero->transform().position().z, 6.0f) << "a trigger no longer blocks";
}

TEST_F(PhysicsTest, OverlapSphereSeesOnlyTheMaskedLayers) {
  GameObject* near12 = Box("attack12", {1, 0, 0}, {1, 1, 1}, true);
  near12->layer = 12;
  GameObject* near0 = Box("body0", {-1, 0, 0}, {1, 1, 1});
  (void)near0;
  GameObject* far12 = Box("far12", {30, 0, 0}, {1, 1, 1}, true);
  far12->layer = 12;
  std::vector<Collider*> hits = Physics::OverlapSphere({0, 0, 0}, 2.0f, 1 << 12);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->gameObject().name, "attack12");
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f).size(), 2u);
}

TEST_F(PhysicsTest, OverlapSphereIntoABufferStopsWhenItIsFull) {
  for (int i = 0; i < 3; ++i) Box("crate" + std::to_string(i), {i - 1.0f, 0, 0}, {0.5f, 0.5f, 0.5f});
  Collider* buffer[2] = {nullptr, nullptr};
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3.0f, buffer), 2);
  EXPECT_NE(buffer[0], buffer[1]);
  Collider* roomy[8] = {};
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3.0f, roomy), 3);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3.0f, std::span<Collider*>()), 0);
  EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 1.0f, roomy), 0);
}

TEST_F(PhysicsTest, RaycastReturnsTheNearestHitOnTheMask) {
  Box("far", {0, 0, 10}, {2, 2, 2});
  GameObject* nearBox = Box("near", {0, 0, 5}, {2, 2, 2});
  nearBox->layer = 3;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "near");
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, ~(1 << 3)));
  EXPECT_EQ(hit.collider->gameObject().name, "far");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 3, hit)) << "no direction, no hit";
}

}  // namespace
}  // namespace engine::testing
