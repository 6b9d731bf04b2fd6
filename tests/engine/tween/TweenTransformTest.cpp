// What each transform tween moves: world or local position, single axes, scale.
#include "TweenFixture.h"

namespace engine::tween::testing {
namespace {

using TweenTransform = TweenTest;

TEST_F(TweenTransform, WorldAndLocalMovesUnderAMovedAndScaledParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localScale = glm::vec3(2);
  box->SetParent(parent, false);

  Move(t, {14, 0, 0}, 0.5f);
  Run(0.5);
  // The parent shifts by 10 and doubles, so world 14 is local (14 - 10) / 2 = 2. In the second
  // move local (1, 1, 0) becomes world (10 + 2, 2, 0).
  EXPECT_EQ(t.localPosition, glm::vec3(2, 0, 0));

  LocalMove(t, {1, 1, 0}, 0.5f);
  Run(0.5);
  EXPECT_EQ(t.position(), glm::vec3(12, 2, 0));
}

TEST_F(TweenTransform, ASingleAxisMoveLeavesTheOtherAxesToWhoeverMovesThem) {
  const struct {
    const char* name;
    Tween (*start)(Transform&, float, float);
    bool world;
    int axis;
  } cases[] = {
      {"MoveX", MoveX, true, 0},           {"MoveY", MoveY, true, 1},
      {"MoveZ", MoveZ, true, 2},           {"LocalMoveX", LocalMoveX, false, 0},
      {"LocalMoveY", LocalMoveY, false, 1}, {"LocalMoveZ", LocalMoveZ, false, 2},
  };
  GameObject* parent = GameObject::Create("Parent");
  // The offset makes world and local y differ: MoveY to 2000 must leave local y at 1900.
  parent->transform().localPosition = {0, 100, 0};
  box->SetParent(parent, false);
  auto* drifter = box->AddComponent<Probe>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t.localPosition = glm::vec3(0);
    // Picks the next axis and wraps round, so a move along z is paired with a push along x.
    int other = (c.axis + 1) % 3;
    // Another mover pushes a different axis every frame while the tween runs.
    drifter->onUpdate = [&] { t.localPosition[other] += 1; };
    c.start(t, 2000, 1);
    Run(1);
    glm::vec3 value = c.world ? t.position() : t.localPosition;
    EXPECT_EQ(value[c.axis], 2000);
    // One second holds 8 frames of 0.125 s. A tween that wrote back the whole position from its
    // start would wipe out these pushes.
    EXPECT_EQ(t.localPosition[other], 8) << "the other mover's 8 steps all count";
    KillTweensOf(t);
  }
}

TEST_F(TweenTransform, ScaleIsUniformOrPerAxis) {
  t.localScale = {1, 2, 4};
  // A single number is the target for all axes, so 1, 2 and 4 each end at 3.
  Scale(t, 3, 0.5f);
  Run(0.5);
  EXPECT_EQ(t.localScale, glm::vec3(3));
  Scale(t, glm::vec3(1, 0, 2), 0.5f);
  Run(0.5);
  EXPECT_EQ(t.localScale, glm::vec3(1, 0, 2));
}

}  // namespace
}  // namespace engine::tween::testing
