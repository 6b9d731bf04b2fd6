#include "../scene/EngineFixture.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine::testing {
namespace {

class NavMeshTest : public EngineTest {
 protected:
  NavMesh& nav = engine.Get<NavMesh>();
  void SetUp() override {
    Box("ground", {0, -1, 0}, {40, 2, 40});
    Box("wall", {0, 1.5f, 0}, {20, 3, 2});  // between z = -1 and z = 1, x from -10 to 10
    ASSERT_TRUE(nav.BakeFromScene(NavBakeParams{}).ok);
  }
  void Box(const char* name, glm::vec3 at, glm::vec3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform().localPosition = at;
    go->AddComponent<BoxCollider>()->size = size;
  }
  NavMeshAgent* Agent(glm::vec3 at) {
    GameObject* go = GameObject::Create("walker");
    go->transform().localPosition = at;
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->speed = 5;
    agent->acceleration = 20;
    return agent;
  }
};

TEST_F(NavMeshTest, AgentWalksAroundTheWallAndStopsWithinItsStoppingDistance) {
  NavMeshAgent* agent = Agent({0, 0, -8});
  agent->stoppingDistance = 1.0f;
  ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
  float nearestToWallCentre = 1e9f;
  for (int i = 0; i < 60 * 20; ++i) {
    Frames(1);
    glm::vec3 p = agent->transform().position();
    if (std::abs(p.z) < 1.0f) nearestToWallCentre = std::min(nearestToWallCentre, std::abs(p.x));
  }
  glm::vec3 end = agent->transform().position();
  float left = glm::length(glm::vec2(end.x, end.z) - glm::vec2(0, 8));
  EXPECT_LE(left, 1.3f);
  EXPECT_GT(left, 0.5f) << "stopped at its stopping distance, not on the point";
  EXPECT_GT(nearestToWallCentre, 10.0f) << "went around the wall's end";
  EXPECT_LT(agent->remainingDistance(), 1.3f);
}

TEST_F(NavMeshTest, StopHoldsTheAgentAndResumeGoesOn) {
  NavMeshAgent* agent = Agent({-15, 0, 10});
  agent->SetDestination({15, 0, 10});
  Frames(30);
  agent->Stop();
  Frames(60);  // let it brake
  glm::vec3 held = agent->transform().position();
  Frames(60);
  EXPECT_LT(glm::length(agent->transform().position() - held), 0.05f);
  agent->Resume();
  Frames(60 * 10);
  EXPECT_NEAR(agent->transform().position().x, 15.0f, 0.3f);
}

TEST_F(NavMeshTest, AMovedObjectIsPickedUpWhereItStands) {
  NavMeshAgent* agent = Agent({-15, 0, 10});
  agent->SetDestination({15, 0, 10});
  Frames(10);
  agent->transform().SetPosition({-15, 0, 15});  // a recoil pushed it aside
  Frames(1);
  EXPECT_NEAR(agent->transform().position().z, 15.0f, 0.3f);
  Frames(60 * 10);
  EXPECT_NEAR(agent->transform().position().x, 15.0f, 0.3f);
  EXPECT_NEAR(agent->transform().position().z, 10.0f, 0.3f);
}

TEST_F(NavMeshTest, DisabledAgentTakesNoDestination) {
  NavMeshAgent* agent = Agent({-15, 0, 10});
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination({15, 0, 10}));
  Frames(30);
  EXPECT_NEAR(agent->transform().position().x, -15.0f, 1e-4);
  EXPECT_TRUE(nav.FindPath({0, 0, -8}, {0, 0, 8}).size() >= 3u) << "the path bends around the wall";
}

}  // namespace
}  // namespace engine::testing
