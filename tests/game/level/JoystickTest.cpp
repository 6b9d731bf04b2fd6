// The touch controls, driven by fingers through the input layer: the joystick knob, the touch
// area that brings the joystick under the finger, the camera drag, the first level's hints, and
// the two camera helpers.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "engine/input/Input.h"
#include "engine/render/OrbitCameraRig.h"
#include "game/core/SaveKeys.h"
#include "game/level/CameraControl.h"
#include "game/level/DragBgController.h"
#include "game/level/DrogController.h"
#include "game/level/FollowCamera.h"
#include "game/level/RotaryControl.h"
#include "game/story/NoviceTutorial.h"

namespace game::testing {
namespace {

// Screen pixels: the joystick's base rests at (300, 260), 200 wide; the touch area covers the
// lower-left quarter of the screen and the camera area the right half.
constexpr glm::vec2 kJoystick{300, 260};

// Input goes in as pointer events at screen positions and without a target, so the input layer
// itself has to find the knob, the touch area or the camera area under the finger.
class JoystickTest : public LevelTest {
 protected:
  DrogController& knob() { return *ComponentAt<DrogController>("Level/HUD/ForwardRocker/Core"); }
  engine::GameObject& base() { return *At("Level/HUD/ForwardRocker"); }
  engine::OrbitCameraRig& rig() { return *ComponentAt<engine::OrbitCameraRig>("Level/CameraRig"); }
  RotaryControl& cameraArea() { return *ComponentAt<RotaryControl>("Level/HUD/CameraArea"); }
  // Interface objects are placed in screen pixels, so their world position without its depth can
  // be compared directly with finger positions.
  glm::vec2 Screen(const engine::GameObject& o) { return glm::vec2(o.transform().position()); }

  void Finger(engine::PointerPhase phase, glm::vec2 at, int id = 0) {
    // The event is handled in the frame run right after it. Events with the same id belong to one
    // finger, which ties a press to its moves and release.
    engine.Get<engine::Input>().QueuePointer({phase, id, at, nullptr});
    Frames(1);
  }
  void Down(glm::vec2 at, int id = 0) { Finger(engine::PointerPhase::Down, at, id); }
  void MoveTo(glm::vec2 at, int id = 0) { Finger(engine::PointerPhase::Move, at, id); }
  void Up(glm::vec2 at, int id = 0) { Finger(engine::PointerPhase::Up, at, id); }

  // Builds the five hints by hand on a new tutorial object. The first of each step (move, rotate1,
  // click1) starts visible, while rotate2 and click2 stay hidden until the step before them is
  // done.
  NoviceTutorial* Hints() {
    engine::GameObject* holder = engine::GameObject::Create("Tutorial");
    auto* hints = holder->AddComponent<NoviceTutorial>();
    for (auto [field, name] : {std::pair{&hints->move, "move"}, std::pair{&hints->rotate1, "rotate1"},
                               std::pair{&hints->rotate2, "rotate2"}, std::pair{&hints->click1, "click1"},
                               std::pair{&hints->click2, "click2"}}) {
      *field = engine::GameObject::Create(name, holder);
      (*field)->SetActive(std::string(name) == "move" || std::string(name) == "rotate1" || std::string(name) == "click1");
    }
    return hints;
  }
};

TEST_F(JoystickTest, KnobFindsItsRestPlaceAndRadiusFromItsBase) {
  Play("3");
  EXPECT_EQ(knob().moveBackPos, kJoystick);
  // The radius is half the width of the base: 200 / 2 = 100.
  EXPECT_EQ(knob().maxRadius, 100);
  EXPECT_EQ(knob().operateType, OperateEnum::Default);
}

TEST_F(JoystickTest, DraggingTheKnobFarLeavesItOnTheCircleTowardTheFinger) {
  Play("3");
  Down(kJoystick);
  EXPECT_EQ(knob().operateType, OperateEnum::Down);
  // The finger is 500 away from the centre, beyond the radius of 100. Scaling (300, 400) by
  // 100/500 keeps its direction and gives (60, 80).
  MoveTo(kJoystick + glm::vec2(300, 400));
  EXPECT_EQ(knob().operateType, OperateEnum::Move);
  // The state changes with the event, but the offset is read a frame later, once the knob has been
  // placed.
  Frames(1);
  EXPECT_NEAR(knob().Horizontal(), 60, 1e-3) << "raw offsets, not -1 … 1";
  EXPECT_NEAR(knob().Vertical(), 80, 1e-3);
  // This point lies inside the circle, so the offset is the finger's own distance and is not
  // scaled.
  MoveTo(kJoystick + glm::vec2(-30, 0));
  Frames(1);
  EXPECT_NEAR(knob().Horizontal(), -30, 1e-3);
  Up(kJoystick + glm::vec2(-30, 0));
  EXPECT_EQ(knob().operateType, OperateEnum::Up);
  // The release has set the state to Up; one more frame brings the knob back to its rest place.
  Frames(1);
  EXPECT_EQ(knob().Horizontal(), 0);
  EXPECT_EQ(knob().Vertical(), 0);
  EXPECT_EQ(Screen(knob().gameObject()), kJoystick);
}

TEST_F(JoystickTest, APressInTheTouchAreaBringsTheJoystickUnderTheFinger) {
  Play("3");
  // This point is inside the touch area but far from the joystick's rest place, so the base has to
  // jump to be found there.
  const glm::vec2 press(700, 400);
  Down(press);
  EXPECT_EQ(Screen(base()), press);
  EXPECT_EQ(knob().operateType, OperateEnum::Down);
  // Offsets now count from the moved base, so 50 pixels above the press give exactly 50.
  MoveTo(press + glm::vec2(0, 50));
  Frames(1);
  EXPECT_EQ(knob().operateType, OperateEnum::Move);
  EXPECT_NEAR(knob().Vertical(), 50, 1e-3);
  // Straight down by 500 goes past the radius, so only -100 of it remains.
  MoveTo(press + glm::vec2(0, -500));
  Frames(1);
  EXPECT_NEAR(knob().Vertical(), -100, 1e-3) << "held to the radius";
  Up(press + glm::vec2(0, -500));
  Frames(1);
  EXPECT_EQ(knob().operateType, OperateEnum::Up);
  EXPECT_EQ(Screen(base()), kJoystick) << "back to its rest place";
  EXPECT_EQ(knob().Horizontal(), 0);
  EXPECT_EQ(knob().Vertical(), 0);
}

TEST_F(JoystickTest, TheHeroWalksWhileTheKnobIsDragged) {
  Play("3");
  Down(kJoystick);
  MoveTo(kJoystick + glm::vec2(0, 60));
  // At 30 units a second, half a second covers up to 15 units. The bound of 5 leaves room for the
  // start of the walk.
  RunFor(0.5);
  EXPECT_GT(glm::distance(hero().transform().position(), glm::vec3(0, 1, 0)), 5);
  Up(kJoystick + glm::vec2(0, 60));
  // Taken after the frame that handled the release, so any later movement would mean the hero kept
  // walking.
  const glm::vec3 stopped = hero().transform().position();
  RunFor(0.5);
  EXPECT_NEAR(glm::distance(hero().transform().position(), stopped), 0, 1e-3);
}

TEST_F(JoystickTest, CameraDragTurnsTheRigOnlyForFastChangingMoves) {
  Play("3");
  // The camera input is scaled by the frame time, so a move of 10 pixels in one frame is expected
  // as 10/60 with its sign turned.
  const float frame = 1.0f / 60;
  Down({1500, 500});
  MoveTo({1520, 500});  // the drag begins here
  // Nine units are too slow to turn the camera and the next move of ten is enough, so the limit
  // lies between them.
  MoveTo({1529, 500});
  EXPECT_EQ(rig().horizontalInput, 0) << "9 screen units";
  MoveTo({1539, 500});
  EXPECT_FLOAT_EQ(rig().horizontalInput, -10 * frame);
  EXPECT_EQ(rig().verticalInput, 0);
  // The check for a repeated move lags by one frame: this second move of 10 still turns the
  // camera, and only the third gives 0.
  MoveTo({1549, 500});
  EXPECT_FLOAT_EQ(rig().horizontalInput, -10 * frame);
  MoveTo({1559, 500});
  EXPECT_EQ(rig().horizontalInput, 0) << "the same move as in the frames before";
  // Moving back by 20 is fast and new, but the lag applies here too, so the turn appears only with
  // the second such move.
  MoveTo({1539, 500});
  EXPECT_EQ(rig().horizontalInput, 0) << "the change shows from the next frame";
  MoveTo({1519, 500});
  EXPECT_FLOAT_EQ(rig().horizontalInput, 20 * frame) << "inverted";
  Up({1519, 500});
  EXPECT_EQ(rig().horizontalInput, 0) << "the drag's end stops the camera at once";
  EXPECT_EQ(rig().verticalInput, 0);
}

TEST_F(JoystickTest, FirstLevelHintsGoOneAfterTheOther) {
  save().SetInt(keys::kStoryStage, 1);
  Play("1");
  NoviceTutorial* hints = Hints();
  // The camera is dragged before the joystick has been used, to show that this step cannot be
  // finished out of order.
  Down({1500, 500});
  MoveTo({1560, 500});
  Up({1560, 500});
  EXPECT_TRUE(hints->rotate2) << "the camera hint waits for the first joystick drag";

  Down(kJoystick);
  MoveTo(kJoystick + glm::vec2(0, 50));
  Up(kJoystick + glm::vec2(0, 50));
  // A hint that has been dealt with is removed, not just hidden, so its field tests as false. A
  // hidden one would still test as true.
  EXPECT_FALSE(hints->move);
  EXPECT_FALSE(hints->rotate1);
  ASSERT_TRUE(hints->rotate2);
  EXPECT_TRUE(hints->rotate2->activeSelf());

  // The same drag that did nothing at the start now removes rotate2 and click1 and brings up
  // click2, because the joystick step is behind it.
  Down({1500, 500});
  MoveTo({1560, 500});
  Up({1560, 500});
  EXPECT_FALSE(hints->rotate2);
  EXPECT_FALSE(hints->click1);
  ASSERT_TRUE(hints->click2);
  EXPECT_TRUE(hints->click2->activeSelf());

  buttons().Shot();
  // The last hint is checked a frame after the shot, when its removal has taken effect.
  Frames(1);
  EXPECT_FALSE(hints->click2);
}

TEST_F(JoystickTest, HintsStayOutsideTheFirstStoryStage) {
  // Scene and joystick drag are the same as in the test above; only the stage differs, so the
  // stage alone keeps the hints in place.
  save().SetInt(keys::kStoryStage, 2);
  Play("1");
  NoviceTutorial* hints = Hints();
  Down(kJoystick);
  MoveTo(kJoystick + glm::vec2(0, 50));
  Up(kJoystick + glm::vec2(0, 50));
  EXPECT_TRUE(hints->move);
  EXPECT_TRUE(hints->rotate1);
}

TEST_F(JoystickTest, FollowCameraKeepsItsOffsetFromTheHero) {
  Play("3");
  engine::GameObject* follower = engine::GameObject::Create("Follower");
  follower->AddComponent<FollowCamera>();
  hero().transform().SetPosition({5, 1, 7});
  Frames(2);
  // The expected place uses the hero's position after the frames, since gravity may have moved the
  // hero from where it was put.
  EXPECT_EQ(follower->transform().position(), hero().transform().position() + glm::vec3(-10, 850, 20));
}

TEST_F(JoystickTest, CameraControlEasesTowardTheMarker) {
  Play("3");
  engine::GameObject* marker = engine::GameObject::Create("CamPos");
  marker->transform().SetPosition({0, 10, 0});
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->AddComponent<CameraControl>()->smooth = 5;
  // The very short frame starts the component with almost no time for easing, so being on the
  // marker comes from the start itself.
  Frames(1, 0.001);
  EXPECT_EQ(camera->transform().position(), glm::vec3(0, 10, 0)) << "starts on the marker";
  marker->transform().SetPosition({0, 20, 0});
  marker->transform().SetRotation(engine::QuatFromEuler({0, 90, 0}));
  PhysicsFrame();
  // A physics step of 0.02 seconds times smooth 5 gives 0.1, and 10 + 0.1 * (20 - 10) = 11.
  EXPECT_NEAR(camera->transform().position().y, 11, 1e-3) << "a tenth of the way in one step";
  // A tenth of the 90 degree turn is about 9 degrees, whose sine is near 0.16. The low bound
  // checks that turning has begun, not its exact amount.
  EXPECT_GT(camera->transform().forward().x, 0.05f);
  // Each step leaves nine tenths of the gap, so after about 250 steps the rest is far below the
  // tolerance.
  RunFor(5);
  EXPECT_NEAR(camera->transform().position().y, 20, 1e-2);
  EXPECT_NEAR(camera->transform().forward().x, 1, 1e-2);
}

}  // namespace
}  // namespace game::testing
