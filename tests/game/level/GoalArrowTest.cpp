// The goal arrow: where it sits on the boundary and how it turns, for the screen sizes and angles
// that matter, and the indicator placing the display's arrow from the real goal and camera.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/support/GameTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/OrbitCameraRig.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/level/EndPos.h"
#include "game/level/GoalArrow.h"
#include "game/level/UIControl.h"

namespace game {
namespace {

// Checks the arrow that points to the goal in two stages: first the GoalArrow functions against
// hand-worked numbers, then loaded levels in which an EndPos component moves and turns the
// display's arrow. Both fixtures keep one order: set the screen size, load the scene, switch off
// the camera rig so that the view stays on +Z, then move the goal and run a frame before reading
// the arrow. Angles are degrees from straight ahead, 0 to 180, with a separate flag for the left
// side. Both fixtures restore the default screen size when a test ends.
constexpr ImgShowType kRectangle = ImgShowType::矩形;
constexpr ImgShowType kEllipse = ImgShowType::椭圆;

void ExpectAt(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
}

// The halves are whole numbers before the 50 comes off: 1081 / 2 gives 540 and then 490, the same
// as for 1080, and 1281 / 2 gives 640 and then 590.
TEST(GoalArrow, BoundarySitsFiftyPixelsInsideHalvesRoundedDown) {
  EXPECT_EQ(GoalArrow::Boundary(1920, 1080), glm::vec2(910, 490));
  EXPECT_EQ(GoalArrow::Boundary(1920, 1081), glm::vec2(910, 490));
  EXPECT_EQ(GoalArrow::Boundary(1281, 720), glm::vec2(590, 310));
  EXPECT_EQ(GoalArrow::Boundary(2340, 1080), glm::vec2(1120, 490));
}

// The ray from the centre leaves through the top or bottom while its angle is within about 61.7°
// of the vertical, the direction of the corner (910, 490); beyond that it leaves through a side.
// At 45° it meets the top at x = 490 * tan 45° = 490.
TEST(GoalArrow, RectangleOnAFullHdScreen) {
  const float a = 910, b = 490;
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 0, false), {0, 490}, "ahead");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 180, false), {0, -490}, "behind");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 90, false), {910, 0}, "right");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 90, true), {-910, 0}, "left");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 45, false), {490, 490}, "45° right: out through the top");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 135, false), {490, -490}, "135° right: out through the bottom");
  ExpectAt(GoalArrow::Position(kRectangle, a, b, 135, true), {-490, -490}, "135° left");
  // Works back from the wanted point (910, 100): atan(100 / 910) is about 6.3° above the
  // horizontal, so the angle from straight ahead is about 83.7°.
  const float shallow = 90 - std::atan(100.0f / 910) * 57.29578f;
  ExpectAt(GoalArrow::Position(kRectangle, a, b, shallow, false), {910, 100}, "out through the side");
}

TEST(GoalArrow, EllipseMeetsTheRayOnTheCurve) {
  const float a = 910, b = 490;
  ExpectAt(GoalArrow::Position(kEllipse, a, b, 90, false), {910, 0}, "abeam");
  ExpectAt(GoalArrow::Position(kEllipse, a, b, 0, false), {0, 490}, "ahead");
  // At 45° both coordinates have the size ab / sqrt(a² + b²), about 431, which is less than the
  // rectangle's 490.
  glm::vec2 p = GoalArrow::Position(kEllipse, a, b, 45, true);
  EXPECT_NEAR(p.x * p.x / (a * a) + p.y * p.y / (b * b), 1, 1e-4) << "on the ellipse";
  EXPECT_NEAR(p.x, -p.y, 0.05f) << "at 45° on the left";
}

TEST(GoalArrow, UnknownShapesStayInTheCentre) {
  EXPECT_EQ(GoalArrow::Position(static_cast<ImgShowType>(2), 910, 490, 30, false), glm::vec2(0, 0));
}

// The angle carries no sign, so the side has to come from IsOnLeft. RotationZ joins the two: a
// goal on the right needs a negative, clockwise turn for an arrow that points up when unrotated.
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
    // The test adds the indicator to the hero itself, because the direction is measured from the
    // object that carries it.
    indicator = At("Level/Hero")->AddComponent<EndPos>();
    goal = At("Level/Goal");
    arrow = &UIControl::_uiControl->_img->transform();
    // A fixed camera behind the hero, facing +Z.
    engine::GameObject* camera = At("Level/CameraRig");
    camera->GetComponent<engine::OrbitCameraRig>()->SetEnabled(false);
    // glm::quat takes w first, so this is the identity rotation. The rig is switched off
    // beforehand so that it does not turn the camera again.
    camera->transform().SetRotation(glm::quat(1, 0, 0, 0));
    // The indicator needs this frame to start before a test reads its a and b.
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
  // The height must be dropped before the angle is taken: with it, a goal 30 up and 50 behind
  // would measure roughly 150° instead of 180°.
  GoalAt({0, 30, -50});
  ExpectAt(glm::vec2(arrow->localPosition), {0, -490}, "behind, whatever its height");
  EXPECT_NEAR(indicator->angleToGoal(), 180, 1e-3);
  ExpectAt(glm::vec2(arrow->up()), {0, -1}, "points down");
}

TEST_F(GoalIndicatorTest, OddScreenHeightGivesTheSameInset) {
  Load(1920, 1081);
  EXPECT_EQ(indicator->b, 490);
  GoalAt({50, 1, 50});
  // The canvas scales a hair above 1 here; the boundary is still counted in screen pixels.
  ExpectAt(glm::vec2(arrow->position() - arrow->parent()->position()), {490, 490}, "45° to the right");
}

// The level's real display on the landscape screens the game supports: wherever the goal lies, the
// arrow stays whole on the screen, 50 pixels inside its edges, and never covers the clock, the
// quest panel in either form, or the help and settings buttons.
struct PhoneScreen {
  int width, height;
  const char* name;
};
// The sizes are even numbers, so the exact centre used by the tests and the rounded-down halves in
// Boundary agree to the pixel.
const PhoneScreen kScreens[] = {
    {2340, 1080, "19.5:9 phone"}, {2400, 1080, "20:9 phone"}, {1920, 1080, "16:9 phone"},
    {1280, 720, "small 16:9 phone"}, {2048, 1536, "4:3 tablet"},
};
// Paths below the level's Canvas. Quest/Close is listed besides its parent because each widget is
// checked by its own box alone.
const char* const kKeptClear[] = {"Time", "Quest", "Quest/Close", "QuestClosed", "Help", "Set Up"};

// Uses the level's own indicator and canvas, where the fixture above adds an EndPos by hand. Load
// runs once per screen inside a test, so it fetches the pointers again for the newly loaded scene.
class HudAroundTheArrowTest : public testing::GameTest {
 protected:
  engine::GameObject* hero = nullptr;
  engine::GameObject* goal = nullptr;
  engine::RectTransform* arrow = nullptr;
  EndPos* indicator = nullptr;

  void Load(const PhoneScreen& screen) {
    engine.Get<engine::Screen>().SetSize(screen.width, screen.height);
    ASSERT_TRUE(LoadScene("1", "LevelPrefab"));
    hero = At("Level/Objects/Hero");
    indicator = hero->GetComponent<EndPos>();
    ASSERT_NE(indicator, nullptr) << "the direction is measured from the hero";
    goal = engine::GameObject::Create("Goal");
    // The goal is made by the test, so it must be handed to the controller before the first frame.
    UIControl::_uiControl->obj = goal;
    arrow = UIControl::_uiControl->_img.get();
    engine::GameObject* camera = At("Level/CameraRig");
    camera->GetComponent<engine::OrbitCameraRig>()->SetEnabled(false);
    camera->transform().SetRotation(glm::quat(1, 0, 0, 0));
    // Both forms of the quest panel are laid out, so both can be checked.
    At("Level/Objects/Canvas/QuestClosed")->SetActive(true);
    Frames(1);
  }
  // The goal 50 m from the hero, theta degrees off the camera's forward (+Z), on one side.
  void GoalAt(float theta, bool onLeft) {
    const float radians = theta * 0.017453292f;
    // Side and angle become a flat unit vector: 45° on the left gives about (-0.71, 0, 0.71),
    // which puts the goal at (-35, 0, 35) from the hero.
    const glm::vec3 heading((onLeft ? -1.0f : 1.0f) * std::sin(radians), 0, std::cos(radians));
    goal->transform().SetPosition(hero->transform().position() + heading * 50.0f);
    Frames(1);
  }
  static engine::Rect ScreenBox(const engine::RectTransform& widget) {
    glm::vec2 corners[4];
    widget.ScreenCorners(corners);
    // Starting from a real corner and widening makes the result independent of the corners' order
    // and of the widget's rotation. Rect takes a minimum and a size, hence hi - lo.
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    return {lo, hi - lo};
  }
  // The arrow's picture lies inside the circle its square is drawn around, whichever way it turns.
  float ArrowRadius() const {
    glm::vec2 corners[4];
    arrow->ScreenCorners(corners);
    return glm::distance(corners[0], corners[1]) / 2;
  }
  static bool CircleTouches(const engine::Rect& box, glm::vec2 centre, float radius) {
    // Clamping the centre to the box gives the box's nearest point. A centre inside the box is its
    // own nearest point, at distance 0, so it counts as touching; a circle that just meets an edge
    // does not.
    return glm::distance(glm::clamp(centre, box.min, box.max()), centre) < radius;
  }
  std::vector<float> Angles() const {
    std::vector<float> angles;
    for (float theta = 0; theta <= 180; theta += 5) angles.push_back(theta);
    // Where the ray meets the boundary's corners.
    const float corner = std::atan(indicator->b / indicator->a) * 57.29578f;
    angles.push_back(90 - corner);
    angles.push_back(90 + corner);
    return angles;
  }
  void TearDown() override {
    engine.Get<engine::Screen>().SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    GameTest::TearDown();
  }
};

TEST_F(HudAroundTheArrowTest, ArrowRunsFiftyPixelsInsideEveryScreensEdges) {
  for (const PhoneScreen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    Load(screen);
    const glm::vec2 centre(screen.width / 2.0f, screen.height / 2.0f);
    // The expected points come from the functions tested with plain numbers above, so this test
    // only has to show that the real canvas follows them.
    const glm::vec2 boundary = GoalArrow::Boundary(screen.width, screen.height);
    EXPECT_EQ(glm::vec2(indicator->a, indicator->b), boundary);
    GoalAt(0, false);
    ExpectAt(arrow->ScreenCenter() - centre, {0, boundary.y}, "ahead: middle of the top edge");
    GoalAt(180, true);
    ExpectAt(arrow->ScreenCenter() - centre, {0, -boundary.y}, "behind: middle of the bottom edge");
    GoalAt(90, false);
    ExpectAt(arrow->ScreenCenter() - centre, {boundary.x, 0}, "right: middle of the right edge");
    GoalAt(45, true);
    const glm::vec2 upLeft = GoalArrow::Position(ImgShowType::矩形, boundary.x, boundary.y, 45, true);
    ExpectAt(arrow->ScreenCenter() - centre, upLeft, "up-left");
  }
}

TEST_F(HudAroundTheArrowTest, ArrowStaysWholeOnScreenAndOffTheTopHud) {
  for (const PhoneScreen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    Load(screen);
    const engine::Rect display{{0, 0}, {float(screen.width), float(screen.height)}};
    for (float theta : Angles()) {
      for (bool onLeft : {false, true}) {
        GoalAt(theta, onLeft);
        const glm::vec2 centre = arrow->ScreenCenter();
        const float radius = ArrowRadius();
        const std::string where = std::to_string(theta) + (onLeft ? "° left" : "° right");
        // The display's edges are straight and upright, so two opposite corners of the square
        // around the circle are enough to show that the whole circle is inside.
        EXPECT_TRUE(display.Contains(centre - radius) && display.Contains(centre + radius))
            << "arrow cut off at " << where;
        for (const char* path : kKeptClear) {
          const auto* widget = ComponentAt<engine::RectTransform>(std::string("Level/Objects/Canvas/") + path);
          // A widget missing from the canvas ends the test here, so a renamed path cannot pass as
          // one that is kept clear.
          ASSERT_NE(widget, nullptr) << path;
          EXPECT_FALSE(CircleTouches(ScreenBox(*widget), centre, radius)) << "arrow covers " << path << " at " << where;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
