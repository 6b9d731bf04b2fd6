// The goal arrow: where it sits on the boundary and how it turns, for the screen sizes and angles
// that matter, and the indicator placing the display's arrow from the real goal and camera.
#include <cmath>

#include <gtest/gtest.h>

#include "../support/GameTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/OrbitCameraRig.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/level/EndPos.h"
#include "game/level/GoalArrow.h"
#include "game/level/UIControl.h"

namespace game {
namespace {

constexpr ImgShowType kRectangle = ImgShowType::矩形;
constexpr ImgShowType kEllipse = ImgShowType::椭圆;

void ExpectAt(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
}

TEST(GoalArrow, BoundarySitsFiftyPixelsInsideHalvesRoundedDown) {
  EXPECT_EQ(GoalArrow::Boundary(1920, 1080), glm::vec2(910, 490));
  EXPECT_EQ(GoalArrow::Boundary(1920, 1081), glm::vec2(910, 490));
  EXPECT_EQ(GoalArrow::Boundary(1281, 720), glm::vec2(590, 310));
  EXPECT_EQ(GoalArrow::Boundary(2340, 1080), glm::vec2(1120, 490));
}

TEST(GoalArrow, RectangleOnAFullHdScreen) {
  const float a = 910, b = 490;
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 0, false), {0, 490}, "ahead");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 180, false), {0, -490}, "behind");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 90, false), {910, 0}, "right");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 90, true), {-910, 0}, "left");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 45, false), {490, 490}, "45° right: out through the top");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 135, false), {490, -490}, "135° right: out through the bottom");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 135, true), {-490, -490}, "135° left");
  const float shallow = 90 - std::atan(100.0f / 910) * 57.29578f;
  ExpectAt(GoalArrow::Position(kRectangle, a, b, shallow, false), {910, 100}, "out through the side");
}

TEST(GoalArrow, EllipseMeetsTheRayOnTheCurve) {
  const float a = 910, b = 490;
  ExpectAt(GoalArrow::Position(kEllipse, a, b, 90, false), {910, 0}, "abeam");
  ExpectAt(GoalArrow::Position(kEllipse, a, b, 0, false), {0, 490}, "ahead");
  glm::vec2 p = GoalArrow::Position(kEllipse, a, b, 45, true);
  EXPECT_NEAR(p.x * p.x / (a * a) + p.y * p.y / (b * b), 1, 1e-4) << "on the ellipse";
  EXPECT_NEAR(p.x, -p.y, 0.05f) << "at 45° on the left";
}

TEST(GoalArrow, UnknownShapesStayInTheCentre) {
  EXPECT_EQ(GoalArrow::Position(static_cast<ImgShowType>(2), 910, 490, 30, false), glm::vec2(0, 0));
}

TEST(GoalArrow, AngleAndSideFromTheCamerasView) {
  const glm::vec3 forward(0, 0, 1);
  EXPECT_NEAR(GoalArrow::Angle({0, 0, 1}, forward), 0, 1e-3);
  EXPECT_NEAR(GoalArrow::Angle({1, 0, 0}, forward), 90, 1e-3);
  EXPECT_NEAR(GoalArrow::Angle({0, 0, -1}, forward), 180, 1e-3);
  EXPECT_FALSE(GoalArrow::IsOnLeft({1, 0, 0}, forward)) << "+X is the right of a camera facing +Z";
  EXPECT_TRUE(GoalArrow::IsOnLeft({-1, 0, 0}, forward));
  EXPECT_FLOAT_EQ(GoalArrow::RotationZ(90, false), -90);
  EXPECT_FLOAT_EQ(GoalArrow::RotationZ(90, true), 90);
}

class GoalIndicatorTest : public testing::GameTest {
 protected:
  EndPos* indicator = nullptr;
  engine::GameObject* goal = nullptr;
  engine::Transform* arrow = nullptr;

  void Load(int width, int height) {
    engine.Get<engine::Screen>().SetSize(width, height);
    ASSERT_TRUE(LoadScene("4"));
    indicator = At("Level/Hero")->AddComponent<EndPos>();
    goal = At("Level/Goal");
    arrow = &UIControl::_uiControl->_img->transform();
    // A fixed camera behind the hero, facing +Z.
    engine::GameObject* camera = At("Level/CameraRig");
    camera->GetComponent<engine::OrbitCameraRig>()->SetEnabled(false);
    camera->transform().SetRotation(glm::quat(1, 0, 0, 0));
    Frames(1);
  }
  void GoalAt(glm::vec3 position) {
    goal->transform().SetPosition(position);
    Frames(1);
  }
  void TearDown() override {
    engine.Get<engine::Screen>().SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    GameTest::TearDown();
  }
};

TEST_F(GoalIndicatorTest, PointsAtTheGoalFromTheScreensEdge) {
  Load(1920, 1080);
  EXPECT_EQ(indicator->a, 910);
  EXPECT_EQ(indicator->b, 490);
  // The camera faces +Z from behind the hero, which stands at the origin.
  GoalAt({0, 1, 50});
  ExpectAt(glm::vec2(arrow->localPosition), {0, 490}, "ahead");
  ExpectAt(glm::vec2(arrow->up()), {0, 1}, "points up");
  GoalAt({50, 1, 0});
  ExpectAt(glm::vec2(arrow->localPosition), {910, 0}, "right");
  ExpectAt(glm::vec2(arrow->up()), {1, 0}, "points right");
  GoalAt({-50, 1, 0});
  ExpectAt(glm::vec2(arrow->localPosition), {-910, 0}, "left");
  ExpectAt(glm::vec2(arrow->up()), {-1, 0}, "points left");
  GoalAt({0, 30, -50});
  ExpectAt(glm::vec2(arrow->localPosition), {0, -490}, "behind, whatever its height");
  EXPECT_NEAR(indicator->angleToGoal(), 180, 1e-3);
  ExpectAt(glm::vec2(arrow->up()), {0, -1}, "points down");
}

TEST_F(GoalIndicatorTest, OddScreenHeightGivesTheSameInset) {
  Load(1920, 1081);
  EXPECT_EQ(indicator->b, 490);
  GoalAt({50, 1, 50});
  ExpectAt(glm::vec2(arrow->localPosition), {490, 490}, "45° to the right");
}

}  // namespace
}  // namespace game
