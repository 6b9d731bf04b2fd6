// The camera's field of view for the screen's shape, and the endless spin and pulse.
#include "tests/game/home/HubTest.h"
#include "engine/render/Camera.h"
#include "game/shell/Quad.h"
#include "game/shell/Rotation.h"
#include "game/shell/SelfAdaption.h"

namespace game::testing {
namespace {

// Checks how SelfAdaption turns the screen's shape into a field of view, and how Rotation and Quad
// move their objects over time. The ratio is height over width, rounded to two decimals, and that
// rounded value picks the field of view. Components act once frames run, so each test builds its
// object first and then advances time.
TEST(SelfAdaptionRatio, RoundsHeightOverWidthToTwoDecimalsHalvesToEven) {
  EXPECT_FLOAT_EQ(SelfAdaption::RoundedAspectRatio(1920, 1080), 0.56f);
  // 1/8 and 3/8 are exact in binary and so are true ties: 0.125 goes down to the even 0.12, and
  // 0.375 up to the even 0.38.
  EXPECT_FLOAT_EQ(SelfAdaption::RoundedAspectRatio(8, 1), 0.12f) << "0.125";
  EXPECT_FLOAT_EQ(SelfAdaption::RoundedAspectRatio(8, 3), 0.38f) << "0.375";
  EXPECT_FLOAT_EQ(SelfAdaption::RoundedAspectRatio(2340, 1080), 0.46f);
}

class SelfAdaptionTest : public HubTest {};

TEST_F(SelfAdaptionTest, TheFieldOfViewFollowsTheScreensShape) {
  struct Case {
    int width, height;
    float fieldOfView;
  };
  const Case screens[] = {
      {1920, 1080, 44}, {2340, 1080, 44},  // 0.56, 0.46
      {2400, 1080, 39},                    // 0.45
      {1440, 1080, 55},                    // a 4:3 tablet held sideways
      {2160, 1080, 41}, {2200, 1080, 41},  // 0.50, 0.49
      {1800, 1080, 47},                    // 0.60
      {1620, 1080, 52}, {1540, 1080, 52}, {1520, 1080, 52},  // 0.67, 0.70, 0.71
      {1742, 1080, 60},                    // 0.62: the scene's own field of view stays
  };
  for (const Case& screen : screens) {
    engine.Get<engine::Screen>().SetSize(screen.width, screen.height);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag = engine::Camera::kMainCameraTag;
    auto* camera = eye->AddComponent<engine::Camera>();
    // 60 is none of the fitted values, so finding it afterwards shows that the component left the
    // camera alone.
    camera->fieldOfView = 60;
    auto* fit = eye->AddComponent<SelfAdaption>();
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, screen.fieldOfView) << screen.width << " × " << screen.height;
    EXPECT_FLOAT_EQ(fit->aspectRatio, SelfAdaption::RoundedAspectRatio(screen.width, screen.height));
    // The camera is destroyed and a frame run, so the next round finds only its own main camera.
    engine::GameObject::Destroy(eye);
    Frames(1);
  }
}

TEST_F(SelfAdaptionTest, WithoutAMainCameraNothingHappens) {
  auto* fit = engine::GameObject::Create("Fit")->AddComponent<SelfAdaption>();
  Frames(1);
  EXPECT_FLOAT_EQ(fit->aspectRatio, 0.56f);
}

class DecorationTest : public HubTest {};

TEST_F(DecorationTest, RotationSpinsHalfATurnASecondForever) {
  engine::GameObject* gem = engine::GameObject::Create("Gem");
  gem->AddComponent<Rotation>();
  // Within a frame's turn (3°): the tween starts with the first frame.
  const std::pair<double, glm::vec3> facing[] = {
      {0.5, {1, 0, 0}}, {1.0, {0, 0, -1}}, {1.5, {-1, 0, 0}}, {2.0, {0, 0, 1}}, {4.5, {1, 0, 0}}};
  // The listed times count from the start, so each step runs only the difference. At 4.5 s the
  // object has turned 810°, two full turns and 90°, and faces the same way as at 0.5 s.
  double played = 0;
  for (auto [at, forward] : facing) {
    RunFor(at - played);
    played = at;
    const glm::vec3 now = gem->transform().forward();
    // Being 3° off shifts a component by at most about 0.05, well within 0.1.
    EXPECT_NEAR(now.x, forward.x, 0.1f) << at << " s";
    EXPECT_NEAR(now.z, forward.z, 0.1f) << at << " s";
    EXPECT_NEAR(now.y, 0, 1e-4f);
  }
}

TEST_F(DecorationTest, QuadPulsesBetweenItsOwnScaleAndThirty) {
  engine::GameObject* glow = engine::GameObject::Create("Glow");
  glow->transform().localScale = glm::vec3(2.0f);
  glow->AddComponent<Quad>();
  // The scale goes from 2 to 30 in one second and back in the next, passing (2 + 30) / 2 = 16
  // halfway. That is 28 per second, or about 0.47 in a frame of 1/60 s, which the tolerance of 0.6
  // covers.
  const std::pair<double, float> scales[] = {{0.5, 16}, {1.0, 30}, {1.5, 16}, {2.0, 2}, {3.0, 30}};
  double played = 0;
  for (auto [at, scale] : scales) {
    RunFor(at - played);
    played = at;
    EXPECT_NEAR(glow->transform().localScale.x, scale, 0.6f) << at << " s";
    EXPECT_FLOAT_EQ(glow->transform().localScale.x, glow->transform().localScale.z);
  }
}

}  // namespace
}  // namespace game::testing
