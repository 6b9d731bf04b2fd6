// The level's controls on a phone: every touch target big enough and far enough from the next
// at the default size, the left-handed layout and the button size as a player sets them, and
// nothing to press inside a cut-out or the margin the player keeps clear.
#include <string>
#include <vector>

#include "FlowTest.h"
#include "TouchTargets.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/ComfortSettings.h"
#include "game/level/DragBgController.h"
#include "game/level/DrogController.h"
#include "game/level/PlayerControl.h"
#include "game/level/UIControl.h"

namespace game::testing {
namespace {

constexpr const char* kHelpPanel = "Level/StoryPanel/HelpCanvas/HelpPanel";

class ComfortLayoutFlowTest : public OnAPhone<FlowTest> {
 protected:
  void EnterLevel(int level = 3) {
    SignedInToday();
    Enter(level, 2);
    RunFor(1);
  }

  // Brings the level's water to the hero and waits until the card it brings has grown in.
  void WinHere() {
    engine::GameObject* goal = engine::GameObject::FindWithTag("Water");
    ASSERT_TRUE(goal);
    goal->transform().SetPosition(PlayerControl::playerControl->transform().position() + glm::vec3(0, 1, 0));
    Frames(3);
    ASSERT_TRUE(PlayerControl::playerControl->isWin);
    RunFor(4.5);
  }

  // The controls a finger can press under `path` now, leaving out the panels named in `except`.
  std::vector<Target> TargetsUnder(const std::string& path, const std::vector<std::string>& except = {}) {
    engine.Get<engine::EventSystem>().EnsureLayout();
    std::vector<Target> out;
    engine::GameObject* root = At(path);
    if (!root) return out;
    for (auto* control : root->GetComponentsInChildren<engine::Selectable>()) {
      engine::GameObject& object = control->gameObject();
      if (!object.activeInHierarchy() || !control->IsInteractable()) continue;
      bool excluded = false;
      for (const std::string& e : except)
        if (engine::GameObject* panel = At(e); panel && object.IsChildOf(*panel)) excluded = true;
      if (excluded || object.transform().lossyScale().x < 0.01f) continue;
      if (auto* rt = object.GetComponent<engine::RectTransform>()) out.push_back(ScreenRectOf(object.name, *rt));
    }
    return out;
  }
  // A card's buttons through a whole beat of the pulse that draws the eye to its main button: the
  // button at its largest must still keep clear of its neighbours.
  void ExpectComfortableWhilePulsing(const std::string& card, const std::string& where) {
    for (int step = 0; step < 12; ++step) {
      ExpectComfortableTargets(TargetsUnder(card), where + " at " + std::to_string(step * 0.2f).substr(0, 3) + " s");
      if (HasFailure()) return;
      RunFor(0.2);
    }
  }
  void ExpectComfortableTargets(const std::vector<Target>& targets, const std::string& where) {
    testing::ExpectComfortableTargets(screen(), targets, where);
  }
};

TEST_F(ComfortLayoutFlowTest, EveryTouchTargetIsAtLeast48DpWith8DpBetweenAtTheDefaultSize) {
  EnterLevel();
  const std::vector<std::string> panels = {Hud("SetUpPanel"), Hud("ComfortPanel"), Hud("WinPanel"), Hud("LosePanel"),
                                           Hud("GetPanel")};
  // The shield button as it shows once a shield is picked up.
  At(Hud("ShieldButton"))->transform().localScale = glm::vec3(1);
  auto hudTargets = [&] {
    std::vector<Target> hud = TargetsUnder(kHud, panels);
    hud.push_back(ScreenRectOf("joystick", *ComponentAt<engine::RectTransform>(Hud("ForwardRocker"))));
    return hud;
  };
  ExpectComfortableTargets(hudTargets(), "playing");
  TapAt(CentreOf(Hud("Quest/Close")));
  ASSERT_TRUE(Shown(Hud("QuestClosed")));
  ExpectComfortableTargets(hudTargets(), "playing, quest folded");

  TapAt(CentreOf(Hud("Set Up")));
  ExpectComfortableTargets(TargetsUnder(Hud("SetUpPanel")), "settings");
  TapAt(CentreOf(Hud("SetUpPanel/Card/Comfort")));
  ExpectComfortableTargets(TargetsUnder(Hud("ComfortPanel")), "comfort");
  TapAt(CentreOf(Hud("ComfortPanel/Card/Close")));
  TapAt(CentreOf(Hud("SetUpPanel/Card/Resume")));

  PlayerControl::playerControl->Attack(1e6f);
  RunFor(4);
  ExpectComfortableWhilePulsing(Hud("LosePanel"), "lose card");
}

TEST_F(ComfortLayoutFlowTest, TheHelpCardTheWinCardAndTheSkinOfferHaveComfortableTargetsToo) {
  EnterLevel();
  TapAt(CentreOf(Hud("Help")));
  RunFor(1.2);
  ASSERT_TRUE(Shown(kHelpPanel));
  ExpectComfortableTargets(TargetsUnder(kHelpPanel), "help card");
  TapAt(CentreOf(std::string(kHelpPanel) + "/Page/Close"));
  RunFor(1.2);
  ASSERT_FALSE(Shown(kHelpPanel));

  WinHere();
  ASSERT_TRUE(Shown(Hud("WinPanel/Victory/Next")));
  ExpectComfortableWhilePulsing(Hud("WinPanel"), "win card");
}

TEST_F(ComfortLayoutFlowTest, TheBonusLevelsSkinOfferHasComfortableTargets) {
  EnterLevel(12);
  WinHere();
  RunFor(2);  // the decline grows in a few seconds after the offer
  ASSERT_TRUE(Shown(Hud("GetPanel")));
  ExpectComfortableWhilePulsing(Hud("GetPanel"), "skin offer");
}

TEST_F(ComfortLayoutFlowTest, TheLeftHandedLayoutMirrorsTheJoystickAndTheFightButtonsAndStillPlays) {
  comfort().SetLeftHanded(true);
  comfort().SetUiScalePercent(130);
  EnterLevel();
  const float middle = kPhoneWidth / 2.0f;
  EXPECT_GT(CentreOf(Hud("ForwardRocker")).x, middle) << "the joystick is on the right";
  EXPECT_LT(CentreOf(Hud("Attack")).x, middle) << "the attack button on the left";
  EXPECT_LT(CentreOf(Hud("ShieldButton")).x, middle);
  EXPECT_GT(CentreOf(Hud("TouchArea")).x, middle);
  EXPECT_LT(CentreOf(Hud("CameraArea")).x, middle);
  // Mirror images of the right-handed places, 30 % larger.
  auto* rocker = ComponentAt<engine::RectTransform>(Hud("ForwardRocker"));
  EXPECT_NEAR(rocker->anchoredPosition.x, -300 * 1.3f, 0.01f);
  EXPECT_NEAR(rocker->sizeDelta.x, 260 * 1.3f, 0.01f);

  auto& knob = *ComponentAt<DrogController>(Hud("ForwardRocker/Core"));
  EXPECT_NEAR(glm::distance(knob.moveBackPos, CentreOf(Hud("ForwardRocker"))), 0, 0.5f)
      << "the knob rests where the joystick now is";
  EXPECT_NEAR(knob.maxRadius, 130 * 1.3f, 0.01f);
  EXPECT_EQ(ComponentAt<DragBgController>(Hud("TouchArea"))->oldPos, knob.moveBackPos);

  // The right thumb walks: a press beside the joystick brings it under the finger.
  const glm::vec2 thumb{kPhoneWidth - 800.0f, 500};
  const glm::vec3 start = PlayerControl::playerControl->transform().position();
  Press(thumb);
  for (int i = 1; i <= 6; ++i) MoveFinger(thumb + glm::vec2(0, 20.0f * i));
  RunFor(1);
  EXPECT_EQ(knob.operateType, OperateEnum::Move);
  EXPECT_GT(glm::length(PlayerControl::playerControl->transform().position() - start), 5.0f);
  Lift(thumb + glm::vec2(0, 120));
  EXPECT_NEAR(glm::distance(glm::vec2(At(Hud("ForwardRocker"))->transform().position()), knob.moveBackPos), 0, 0.5f);

  // Switched back in the comfort panel, the level lays itself out again at once.
  comfort().SetLeftHanded(false);
  comfort().SetUiScalePercent(100);
  Frames(2);
  EXPECT_LT(CentreOf(Hud("ForwardRocker")).x, middle);
  EXPECT_NEAR(rocker->anchoredPosition.x, 300, 0.01f);
  EXPECT_NEAR(knob.maxRadius, 130, 0.01f);
}

TEST_F(ComfortLayoutFlowTest, NothingToPressInsideTheCutOutOrTheMarginThePlayerKeepsClear) {
  // A notch down the left side (the phone held with it there) and the player's 24 dp margin.
  screen().SetSafeAreaInsets({120, 0, 0, 0});
  comfort().SetSafeMarginDp(24);
  EnterLevel();
  const float margin = screen().DpToPixels(24);
  const engine::ScreenRect safe = screen().safeArea();
  const glm::vec2 low(float(safe.x) + margin, margin), high(float(safe.x + safe.width) - margin, float(kPhoneHeight) - margin);
  At(Hud("ShieldButton"))->transform().localScale = glm::vec3(1);
  std::vector<Target> targets = TargetsUnder(kHud, {Hud("SetUpPanel"), Hud("ComfortPanel"), Hud("WinPanel"),
                                                    Hud("LosePanel"), Hud("GetPanel")});
  for (const char* area : {"ForwardRocker", "TouchArea", "CameraArea"})
    targets.push_back(ScreenRectOf(area, *ComponentAt<engine::RectTransform>(Hud(area))));
  for (const Target& t : targets) {
    EXPECT_GE(t.min.x, low.x - 0.5f) << t.name;
    EXPECT_GE(t.min.y, low.y - 0.5f) << t.name;
    EXPECT_LE(t.max.x, high.x + 0.5f) << t.name;
    EXPECT_LE(t.max.y, high.y + 0.5f) << t.name;
  }
  // The margin comes back out when the player sets it to 0; the cut-out stays.
  comfort().SetSafeMarginDp(0);
  Frames(2);
  EXPECT_NEAR(ScreenRectOf("TouchArea", *ComponentAt<engine::RectTransform>(Hud("TouchArea"))).min.x, 120, 0.5f);
}

}  // namespace
}  // namespace game::testing
