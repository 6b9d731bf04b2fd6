// The hero of the home hub walks to where a tap on the ground is let go.
#include <gtest/gtest.h>

#include "tests/game/support/GameTest.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/level/Move.h"

namespace game::testing {
namespace {

// The camera looks down at 45° on the middle of the ground: the screen's centre is the origin.
constexpr glm::vec2 kGroundCentre{960, 540};
constexpr glm::vec2 kShopButton{360, 540};

class HubHeroTest : public GameTest {
 protected:
  engine::NavMeshAgent& agent() { return *ComponentAt<engine::NavMeshAgent>("Hero"); }
  bool Walking() { return ComponentAt<engine::Animator>("Hero/Skin")->GetBool("isWalk"); }
  void Tap(glm::vec2 at) {
    engine.Get<engine::Input>().QueuePointer({engine::PointerPhase::Down, 0, at, nullptr});
    Frames(1);
    engine.Get<engine::Input>().QueuePointer({engine::PointerPhase::Up, 0, at, nullptr});
    Frames(1);
  }
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(LoadScene("HomeOne", "Hub"));
    Frames(1);
  }
};

TEST_F(HubHeroTest, ATapOnTheGroundSendsTheHeroThere) {
  EXPECT_FALSE(Walking());
  Tap(kGroundCentre);
  EXPECT_NEAR(agent().destination().x, 0, 0.5);
  EXPECT_NEAR(agent().destination().z, 0, 0.5);
  Frames(2);
  EXPECT_TRUE(Walking());
  RunFor(5);
  EXPECT_FALSE(Walking()) << "arrived";
  EXPECT_NEAR(glm::length(glm::vec2(At("Hero")->transform().position().x, At("Hero")->transform().position().z)), 0, 0.5);
}

TEST_F(HubHeroTest, TapsOnButtonsOrOnAnythingButTheGroundAreIgnored) {
  Tap(kShopButton);
  EXPECT_FALSE(agent().hasDestination()) << "the tap was on a button";
  // The rock stands between the camera and the ground a little above the centre.
  Tap(kGroundCentre + glm::vec2(0, 260));
  EXPECT_FALSE(agent().hasDestination()) << "the tap hit the rock";
}

TEST_F(HubHeroTest, ANewSkinModelTakesOverTheWalkAnimation) {
  engine::GameObject* hero = At("Hero");
  engine::GameObject* skin = engine::GameObject::Create("NewSkin", hero);
  for (const char* part : {"footL", "footR", "body", "armL", "armR", "top"}) engine::GameObject::Create(part, skin);
  auto* animator = skin->AddComponent<engine::Animator>();
  animator->SetControllerPath("Animators/hero");
  animator->SetClipsPath("Models/Cactus/0");
  ComponentAt<Move>("Canvas")->UpdateMove(skin);
  Tap(kGroundCentre);
  Frames(2);
  EXPECT_TRUE(animator->GetBool("isWalk"));
}

}  // namespace
}  // namespace game::testing
