// Rotation tweens: the shortest way, full turns, incremental spins, world against local.
#include <glm/gtc/quaternion.hpp>

#include "TweenFixture.h"

namespace engine::tween::testing {
namespace {

using TweenRotation = TweenTest;

glm::quat Turn(float degrees, const glm::vec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// Two quaternions name the same orientation when they agree up to sign.
::testing::AssertionResult SameOrientation(const glm::quat& actual, const glm::quat& expected) {
  if (std::abs(glm::dot(glm::normalize(actual), glm::normalize(expected))) > 1 - 1e-6f)
    return ::testing::AssertionSuccess();
  glm::vec3 a = EulerFromQuat(actual), e = EulerFromQuat(expected);
  return ::testing::AssertionFailure() << "euler (" << a.x << ", " << a.y << ", " << a.z << ") instead of ("
                                       << e.x << ", " << e.y << ", " << e.z << ")";
}

const glm::vec3 kY{0, 1, 0}, kZ{0, 0, 1};

struct RotationCase {
  glm::vec3 startEuler;
  glm::vec3 targetEuler;
  RotateMode mode;
  double sampleAt;  // of a 1 s linear tween
  glm::quat expected;
};

TEST_F(TweenRotation, EachModeTakesItsOwnWay) {
  const RotationCase cases[] = {
      // The shortest arc: through 0°, not back through 180°; whole turns vanish.
      {{0, 0, 350}, {0, 0, 10}, RotateMode::Shortest, 0.5, Turn(0, kZ)},
      {{0, 0, 0}, {0, 0, 90}, RotateMode::Shortest, 0.5, Turn(45, kZ)},
      {{0, 0, 0}, {0, 0, 360}, RotateMode::Shortest, 0.5, Turn(0, kZ)},
      {{0, 0, 0}, {0, 0, -90}, RotateMode::Shortest, 0.5, Turn(-45, kZ)},
      // A half turn is a tie; it goes the positive way.
      {{0, 0, 0}, {0, 180, 0}, RotateMode::Shortest, 0.5, Turn(90, kY)},
      // Full turns: the angles as given.
      {{0, 0, 0}, {0, 0, 360}, RotateMode::FullTurns, 0.25, Turn(90, kZ)},
      {{0, 0, 0}, {0, 0, 360}, RotateMode::FullTurns, 0.5, Turn(180, kZ)},
      {{0, 0, 0}, {0, 0, 720}, RotateMode::FullTurns, 0.25, Turn(180, kZ)},
      {{0, 0, 0}, {0, 0, 720}, RotateMode::FullTurns, 0.375, Turn(270, kZ)},
      {{0, 0, 0}, {0, 0, -360}, RotateMode::FullTurns, 0.25, Turn(-90, kZ)},
      {{0, 0, 350}, {0, 0, 10}, RotateMode::FullTurns, 0.5, Turn(0, kZ)},
      // A rotation that reads back as 359.99° starts from about 0°, so −360 is one turn back.
      {{0, 0, 360}, {0, 0, -360}, RotateMode::FullTurns, 0.25, Turn(-90, kZ)},
      {{0, 0, 0}, {0, 360, 0}, RotateMode::FullTurns, 0.5, Turn(180, kY)},
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "to z " << c.targetEuler.z << " y " << c.targetEuler.y << " mode "
                                      << static_cast<int>(c.mode) << " at " << c.sampleAt);
    KillTweensOf(t);
    t.SetEulerAngles(c.startEuler);
    Rotate(t, c.targetEuler, 1, c.mode).SetEase(Ease::Linear);
    Run(c.sampleAt);
    EXPECT_TRUE(SameOrientation(t.rotation(), c.expected));
    Run(1 - c.sampleAt);
    EXPECT_TRUE(SameOrientation(t.rotation(), QuatFromEuler(c.targetEuler))) << "at the end";
  }
}

// A steady spin: 180° per loop, each loop adding the same turn in the same direction.
TEST_F(TweenRotation, IncrementalLoopsKeepTurningTheSameWay) {
  const struct {
    glm::vec3 euler;
    RotateMode mode;
    bool relative;
    glm::vec3 axis;
  } cases[] = {
      {{0, 180, 0}, RotateMode::FullTurns, false, kY},
      {{0, 180, 0}, RotateMode::Shortest, false, kY},
      {{0, 0, 180}, RotateMode::Shortest, true, kZ},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " relative " << c.relative);
    KillTweensOf(t);
    t.SetEulerAngles({0, 0, 0});
    Rotate(t, c.euler, 1, c.mode).SetRelative(c.relative).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    for (int step = 1; step <= 20; ++step) {
      Run(0.25);
      EXPECT_TRUE(SameOrientation(t.rotation(), Turn(45.0f * step, c.axis))) << "after " << 0.25 * step << " s";
    }
  }
}

TEST_F(TweenRotation, WorldAndLocalRotationsUnderATurnedParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetEulerAngles({0, 90, 0});
  box->SetParent(parent, false);

  Rotate(t, {0, 90, 0}, 0.5f);
  Run(0.5);
  EXPECT_TRUE(SameOrientation(t.rotation(), Turn(90, kY)));
  EXPECT_TRUE(SameOrientation(t.localRotation, Turn(0, kY)));

  LocalRotate(t, {0, 90, 0}, 0.5f);
  Run(0.5);
  EXPECT_TRUE(SameOrientation(t.localRotation, Turn(90, kY)));
  EXPECT_TRUE(SameOrientation(t.rotation(), Turn(180, kY)));
}

}  // namespace
}  // namespace engine::tween::testing
