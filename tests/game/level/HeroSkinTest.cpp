// The level hero wears the worn skin: the level prefab's hero gets "Cactus/" + the worn skin,
// whose animator the hero drives, whose "visual angle" the camera follows and whose fire point
// and shield bubble the combat buttons use. Played through the real level prefab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelTest.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OrbitCameraRig.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"
#include "game/level/CreatingModels.h"

namespace game::testing {
namespace {

// Where a thumb rests in the joystick's touch area, in screen pixels.
constexpr glm::vec2 kStickRest{300, 260};
// Upward distance in pixels from the rest point to where the finger pushes the stick.
constexpr float kStickPush = 90;
constexpr int kSkins = 12;
// A scene with no story, so nothing stops the hero walking.
constexpr const char* kSceneName = "7";

// These tests load the full level prefab, so objects sit under "Level/Objects" and not directly
// under "Level" as in the simpler level tests.
class HeroSkinTest : public LevelTest {
 protected:
  void PlayLevelPrefab() { Play(kSceneName, "LevelPrefab"); }

  CreatingModels& creating() { return *At("Level/Objects/Hero")->GetComponent<CreatingModels>(); }
  // The skin is reached through the component that creates it, so this is valid only after a level
  // has been played and must be asked for again after each new load.
  engine::GameObject& skin() { return *creating()._model; }
  std::string SkinModel() { return skin().GetComponent<engine::MeshRenderer>()->model; }
  engine::Animator& skinAnimator() { return *skin().GetComponent<engine::Animator>(); }

  void Finger(engine::PointerPhase phase, glm::vec2 at, engine::GameObject* target = nullptr) {
    // A queued pointer event is handled by the frame that follows, so every call advances the game
    // by one frame before the caller looks at the result.
    engine.Get<engine::Input>().QueuePointer({phase, 0, at, target});
    Frames(1);
  }
  void TapAttack() {
    engine::GameObject* attack = At("Level/Objects/Canvas/Attack");
    // The event names the attack button as its target, so the tap is meant for the button although
    // its position is the stick's rest point.
    Finger(engine::PointerPhase::Down, kStickRest, attack);
    Finger(engine::PointerPhase::Up, kStickRest, attack);
  }
  // Looks only at direct children of the hero that carry a mesh renderer. Meshes deeper inside a
  // skin are not counted, so one worn skin gives 1.
  int SkinModelsUnderHero() {
    int count = 0;
    engine::GameObject* hero = At("Level/Objects/Hero");
    for (size_t i = 0; i < hero->childCount(); ++i)
      if (hero->child(i)->GetComponent<engine::MeshRenderer>()) ++count;
    return count;
  }
};

TEST_F(HeroSkinTest, TheHeroWearsTheSkinTheSaveMarksWornAndOnlyThatOne) {
  struct Case {
    std::vector<std::pair<int, int>> saved;  // skin, state
    int worn;
  };
  const std::vector<Case> cases = {
      {{}, 0},                                            // a fresh game wears the first skin
      {{{0, DataManager::kSkinOwned}, {4, DataManager::kSkinWorn}}, 4},
      {{{3, DataManager::kSkinOwned}, {11, DataManager::kSkinWorn}}, 11},
      {{{2, DataManager::kSkinOwned}}, 0},                // owned but not worn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("worn skin " + std::to_string(c.worn));
    // The save lives on through the loop, so all twelve skin keys are removed first. Otherwise
    // skin 4, worn in the second case, would still be marked when the third case expects 11.
    for (int skin = 0; skin < kSkins; ++skin) save().DeleteKey(keys::Skin(skin));
    for (auto [skin, state] : c.saved) save().SetInt(keys::Skin(skin), state);
    PlayLevelPrefab();
    // Every case is read back from the model path, for example "Models/Cactus/11" when the save
    // marks skin 11 as worn.
    EXPECT_EQ(SkinModel(), "Models/Cactus/" + std::to_string(c.worn));
    EXPECT_EQ(skin().parent(), At("Level/Objects/Hero"));
    EXPECT_EQ(SkinModelsUnderHero(), 1) << "the hero draws no model of its own";
  }
}

TEST_F(HeroSkinTest, TheDataManagersWornSkinComesBeforeTheSave) {
  // The save says 4 and the data manager will later say 7, so the loaded model tells which of the
  // two was followed.
  save().SetInt(keys::Skin(4), DataManager::kSkinWorn);
  engine::GameObject* holder = engine::GameObject::Create("DataManager");
  DataManager* data = holder->AddComponent<DataManager>();
  // The manager needs this frame to start and read the save. A value set before it would be
  // replaced by the saved 4.
  Frames(1);
  EXPECT_EQ(data->usingSkinNum, 4) << "read from the save when the data manager starts";
  data->usingSkinNum = 7;  // what the shop sets on a visit of the hub
  PlayLevelPrefab();
  EXPECT_EQ(SkinModel(), "Models/Cactus/7");
}

TEST_F(HeroSkinTest, CameraAndCombatUseTheSkinsPoints) {
  save().SetInt(keys::Skin(5), DataManager::kSkinWorn);
  PlayLevelPrefab();
  auto* rig = ComponentAt<engine::OrbitCameraRig>("Level/CameraRig");
  ASSERT_NE(rig, nullptr);
  // The points are looked up inside the skin's own hierarchy, so the checks below fail if the
  // camera or the buttons hold objects from anywhere else.
  engine::GameObject* visualAngle = skin().FindChild("Cactus/visual angle");
  ASSERT_NE(visualAngle, nullptr);
  EXPECT_EQ(rig->followTarget.get(), visualAngle);
  EXPECT_EQ(rig->lookAtTarget.get(), visualAngle);
  EXPECT_EQ(creating().cm.get(), &rig->gameObject());
  EXPECT_EQ(buttons().firePoint.get(), skin().FindChild("Cactus/firePoint"));
  // The hero keeps two animator references, ani and _anim, and both must point at the worn skin's
  // animator.
  EXPECT_EQ(hero().ani.get(), &skinAnimator());
  EXPECT_EQ(hero()._anim.get(), &skinAnimator());

  buttons().Shield();
  // The bubble grows over time, so its scale is compared only after 1.1 seconds.
  RunFor(1.1);
  EXPECT_NEAR(skin().FindChild("Cactus/shield")->transform().localScale.x, ButtonControl::kShieldScale, 1e-3)
      << "the skin's bubble grows around the hero";
}

TEST_F(HeroSkinTest, TheWornSkinRunsWhileTheStickIsPushedAndSwingsOnAttack) {
  save().SetInt(keys::Skin(8), DataManager::kSkinWorn);
  PlayLevelPrefab();
  EXPECT_TRUE(skinAnimator().IsInState("idle"));
  engine::GameObject* foot = skin().FindChild("Cactus/footL");
  ASSERT_NE(foot, nullptr);
  // Copied by value, because the walk animation moves the foot and the resting place is needed for
  // the comparison below.
  const glm::vec3 footAtRest = foot->transform().localPosition;

  Finger(engine::PointerPhase::Down, kStickRest, At("Level/Objects/Canvas/TouchArea"));
  // Finger uses pointer id 0 throughout, so this move and the later release continue the press
  // made on the touch area.
  Finger(engine::PointerPhase::Move, kStickRest + glm::vec2(0, kStickPush));
  RunFor(0.5);
  EXPECT_TRUE(skinAnimator().IsInState("walk"));
  EXPECT_GT(glm::distance(foot->transform().localPosition, footAtRest), 0.01f) << "the skin's own feet step";
  // The finger lifts at the pushed position, not back at the centre, so the return to "idle" comes
  // from the release itself.
  Finger(engine::PointerPhase::Up, kStickRest + glm::vec2(0, kStickPush));
  RunFor(0.5);
  EXPECT_TRUE(skinAnimator().IsInState("idle"));

  TapAttack();
  // The tap has already run its own two frames; two more give the animator time to enter the
  // attack state.
  Frames(2);
  EXPECT_TRUE(skinAnimator().IsInState("attack"));
}

}  // namespace
}  // namespace game::testing
