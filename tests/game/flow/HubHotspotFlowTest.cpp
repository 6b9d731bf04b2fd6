// The hub's buildings as a player taps them: each flies the camera to its panel's pose and grows
// the panel; its close button undoes it; an interface element in front of a building keeps the
// tap; and while one panel is opening or open the other buildings wait.
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "FlowTest.h"
#include "HubShopFingers.h"
#include "engine/ui/ScrollRect.h"
#include "game/home/Achievement.h"
#include "game/home/CanvasControl.h"
#include "game/home/Shop.h"
#include "game/home/Upgrade.h"

namespace game::testing {
namespace {

// Taps buildings and close buttons in the running hub and checks where the camera ends up and
// which panels show. A tap on a building projects its collider's centre through the camera as it
// stands at that moment, so the result depends on any flight in progress. Target poses are read
// from the components on the buildings and the home pose from CanvasControl, not written down
// here. Waits are built from kPanelOpens and kPanelCloses, and a shorter wait catches a panel
// half-way.
class HubHotspotFlowTest : public HubShopFingers<FlowTest> {
 protected:
  // Neither this nor Scale checks for null: the path must exist and, here, carry an Image.
  float Alpha(const std::string& path) { return ComponentAt<engine::Image>(path)->color.a; }
  float Scale(const std::string& path) { return At(path)->transform().localScale.x; }
  // The angle between the camera's rotation and a pose's Euler angles, in degrees.
  float TurnFrom(const glm::vec3& euler) {
    // Undoing the pose's rotation leaves just the difference between the two, whose angle is the
    // result: a pose yawed 90 degrees and a camera yawed 100 give 10. The Euler angles are in
    // degrees and glm wants radians, hence both conversions.
    return glm::degrees(glm::angle(glm::inverse(glm::quat(glm::radians(euler))) * camera().rotation()));
  }
  void ExpectHomePose() {
    // Despite its name, distance is compared as a position, in the same space as the camera's.
    const CanvasControl& home = *CanvasControl::_canvasControl;
    EXPECT_NEAR(glm::distance(camera().position(), home.distance), 0.0f, 0.01f);
    EXPECT_NEAR(TurnFrom(home.rotate), 0.0f, 0.1f);
  }
};

TEST_F(HubHotspotFlowTest, TheGreenhouseMovesTheCameraWithoutTurningItAndItsCloseButtonUndoesIt) {
  LaunchIntoTheHub();
  // Kept from before the tap, because this flight is checked against the home rotation and not
  // against angles of its own.
  const glm::quat homeTurn = camera().rotation();
  TapBuilding("Upgrade");
  EXPECT_TRUE(Shown("Canvas/UpgradePanel"));
  RunFor(0.5);
  EXPECT_GT(At("Canvas/MainPanel/upPanel")->transform().position().y, 1080.0f)
      << "the top bar slides away";
  // Completes the opening time: 0.5 s have run, so 1.7 s remain of 2.2.
  RunFor(kPanelOpens - 0.5);
  const glm::vec3 pose = At("Hub/Upgrade")->GetComponent<Upgrade>()->distance;
  EXPECT_NEAR(glm::distance(camera().position(), pose), 0.0f, 0.01f);
  EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(homeTurn) * camera().rotation())), 0.0f, 0.01f) << "no turn";
  EXPECT_NEAR(Alpha("Canvas/UpgradePanel"), 0.8f, 1e-4f);
  EXPECT_NEAR(Alpha("Canvas/UpgradePanel/return"), 1.0f, 1e-4f);
  EXPECT_NEAR(Scale("Canvas/UpgradePanel/Panel"), 1.0f, 1e-4f);

  TapAt(CentreOf("Canvas/UpgradePanel/return"));
  RunFor(kPanelCloses);
  EXPECT_FALSE(Shown("Canvas/UpgradePanel"));
  ExpectHomePose();
}

TEST_F(HubHotspotFlowTest, TheTrophyFliesAndTurnsTheCameraAndTheListScrollsOnlyOnceItHasGrown) {
  LaunchIntoTheHub();
  auto* list = ComponentAt<engine::ScrollRect>("Canvas/AchievementPanel/Panel/List");
  TapBuilding("Achievement");
  // The camera flies for one second and the card grows for another, so 1.5 s falls in the middle
  // of the growth.
  RunFor(1.5);
  EXPECT_FALSE(list->enabled()) << "still growing";
  RunFor(kPanelOpens - 1.5);
  EXPECT_TRUE(list->enabled());
  const Achievement& trophy = *At("Hub/Achievement")->GetComponent<Achievement>();
  EXPECT_NEAR(glm::distance(camera().position(), trophy.distance), 0.0f, 0.01f);
  EXPECT_NEAR(TurnFrom(trophy.rotate), 0.0f, 0.1f);
  EXPECT_NEAR(Alpha("Canvas/AchievementPanel"), 0.8f, 1e-4f);
  EXPECT_NEAR(Scale("Canvas/AchievementPanel/Panel"), 1.0f, 1e-4f);

  TapAt(CentreOf("Canvas/AchievementPanel/return"));
  // Checked right after the tap, with no further wait: the list must stop scrolling as closing
  // begins, not when it ends.
  EXPECT_FALSE(list->enabled());
  RunFor(kPanelCloses);
  EXPECT_FALSE(Shown("Canvas/AchievementPanel"));
  ExpectHomePose();
}

TEST_F(HubHotspotFlowTest, TheStallGrowsTheShopAtItsPoseAndItsCloseButtonBringsTheHubBack) {
  LaunchIntoTheHub();
  TapBuilding("Shop");
  RunFor(1.5);
  EXPECT_FALSE(ShopScrolls()) << "still growing";
  RunFor(kPanelOpens - 1.5);
  EXPECT_TRUE(ShopScrolls());
  const Shop& stall = *At("Hub/Shop")->GetComponent<Shop>();
  EXPECT_NEAR(glm::distance(camera().position(), stall.distance), 0.0f, 0.01f);
  EXPECT_NEAR(TurnFrom(stall.rotate), 0.0f, 0.1f);
  // The panel and both backgrounds have to reach full size; one left small would pass a check of
  // the panel alone.
  for (const char* grown : {"Canvas/ShopPanel", "Canvas/ShopPanel/bg", "Canvas/ShopPanel/shopBg"})
    EXPECT_NEAR(Scale(grown), 1.0f, 1e-4f) << grown;
  EXPECT_NEAR(Alpha("Canvas/ShopPanel/Image/return"), 1.0f, 1e-4f);
  // The preview stands where the shop's camera sees it, beside the panel.
  const glm::vec3 preview = engine::Camera::main()->WorldToScreenPoint(
      engine::GameObject::FindWithTag("ShopCactus")->transform().position() + glm::vec3(0, 1, 0));
  EXPECT_GT(preview.x, 1000.0f);
  EXPECT_LT(preview.x, 1920.0f);
  EXPECT_GT(preview.y, 200.0f);
  EXPECT_LT(preview.y, 1000.0f);
  // A point behind the camera can also project to x and y inside the range, so depth is checked
  // too.
  EXPECT_GT(preview.z, 0.0f) << "in front of the camera";

  CloseShop();
  // A closed shop is recognised by scale 0 and a hidden Image, unlike the other two panels, which
  // are checked with Shown.
  EXPECT_NEAR(Scale("Canvas/ShopPanel"), 0.0f, 1e-4f);
  EXPECT_FALSE(Shown("Canvas/ShopPanel/Image"));
  EXPECT_FALSE(ShopScrolls());
  ExpectHomePose();
}

TEST_F(HubHotspotFlowTest, AnInterfaceElementInFrontOfABuildingKeepsTheTap) {
  LaunchIntoTheHub();
  TapAt(CentreOf("Canvas/MainPanel/downPanel/Level"));
  RunFor(1.1);
  ASSERT_TRUE(Shown("Canvas/LevelPanel/Image")) << "the level map covers the hub";
  const glm::vec3 before = camera().position();
  for (const char* building : {"Shop", "Upgrade", "Achievement"}) {
    // The camera has not moved, so the tap lands where the building would be seen, now under the
    // map. Half a second is enough for a started flight to show, and the position must be exactly
    // equal.
    TapBuilding(building);
    RunFor(0.5);
    EXPECT_EQ(camera().position(), before) << building;
  }
  EXPECT_FALSE(Shown("Canvas/UpgradePanel"));
  EXPECT_FALSE(Shown("Canvas/AchievementPanel"));
  EXPECT_NEAR(Scale("Canvas/ShopPanel"), 0.0f, 1e-4f);
  // Neither the level map nor the blocked taps may leave this flag set.
  EXPECT_FALSE(CanvasControl::_canvasControl->panelOpen);
}

// While a panel opens, another building's uncovered part is still on screen; a tap on it must
// not open a second panel over the first with a second camera flight.
TEST_F(HubHotspotFlowTest, OtherBuildingsWaitUntilTheOpenPanelHasClosed) {
  LaunchIntoTheHub();
  TapBuilding("Shop");
  // The shop is 0.2 s into its opening, so both following taps come while the camera is on its
  // way.
  RunFor(0.2);
  TapBuilding("Upgrade");
  TapBuilding("Achievement");
  RunFor(kPanelOpens);
  EXPECT_FALSE(Shown("Canvas/UpgradePanel"));
  EXPECT_FALSE(Shown("Canvas/AchievementPanel"));
  const Shop& stall = *At("Hub/Shop")->GetComponent<Shop>();
  EXPECT_NEAR(glm::distance(camera().position(), stall.distance), 0.0f, 0.01f);

  TapAt(CentreOf("Canvas/ShopPanel/Image/return"));
  // Closing takes up to 2.2 s; at 1.5 s the next tap still comes too early.
  RunFor(1.5);
  TapBuilding("Upgrade");
  EXPECT_FALSE(Shown("Canvas/UpgradePanel")) << "the shop is still closing";
  RunFor(kPanelCloses);
  TapBuilding("Upgrade");
  // No wait is needed: the panel shows as soon as the tap is accepted, which makes the refusal
  // above a fair comparison.
  EXPECT_TRUE(Shown("Canvas/UpgradePanel")) << "a closed panel lets the buildings work again";
}

TEST_F(HubHotspotFlowTest, TheSecondHubsBuildingsOpenTheirPanelsToo) {
  // Has to be saved before the launch, which is expected to end in HomeTwo with this star.
  save().SetInt(keys::LevelStars(25), 1);
  LaunchIntoTheHub("HomeTwo");
  struct Building {
    const char* name;
    const char* open;  // what shows once its panel has opened
    const char* close;
  };
  // The shop is watched through its Image, since that is what closing hides.
  for (const Building& b : {Building{"Shop", "Canvas/ShopPanel/Image", "Canvas/ShopPanel/Image/return"},
                            Building{"Upgrade", "Canvas/UpgradePanel", "Canvas/UpgradePanel/return"},
                            Building{"Achievement", "Canvas/AchievementPanel", "Canvas/AchievementPanel/return"}}) {
    TapBuilding(b.name);
    RunFor(kPanelOpens);
    EXPECT_TRUE(Shown(b.open)) << b.name;
    TapAt(CentreOf(b.close));
    RunFor(kPanelCloses);
    EXPECT_FALSE(Shown(b.open)) << b.name;
    // The camera must be home before the next round, whose tap is aimed through it.
    ExpectHomePose();
  }
}

}  // namespace
}  // namespace game::testing
