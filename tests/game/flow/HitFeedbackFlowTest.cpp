// What a player sees and hears of a hit in a shipped level: the enemy's white flash and its bar
// trembling back to its place, the hurt hero's flash and knock-back, the pop of a pickup, and the
// camera shake of a falling boss, which the comfort setting switches off.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "engine/data/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OrbitCameraRig.h"
#include "engine/ui/Slider.h"
#include "game/level/CameraShake.h"
#include "game/level/EnemyBloodControl.h"
#include "game/level/HitFlash.h"
#include "game/level/LivingEntity.h"
#include "game/level/PickupPop.h"
#include "game/level/PlayerControl.h"
#include "game/level/UIControl.h"

namespace game::testing {
namespace {

// Causes hits, a pickup and a boss's death in level 3 and reads the outcome from the scene:
// renderer rims, positions, health, the camera rig's shake offset. Each flow test enters the
// level, spawns a prefab relative to the hero, sets off the effect, samples it after a 0.02 s
// frame and then runs on to see how it settles. Values at rest have to be captured before the
// first hit, since the effects overwrite the same fields. The last test needs no level and calls
// the shake functions directly.
class HitFeedbackFlowTest : public FlowTest {
 protected:
  PlayerControl& hero() { return *PlayerControl::playerControl; }
  // Ahead means world +z from the hero's current position, whichever way the hero faces; 0 puts
  // the prefab on the hero. Null means the prefab did not load, so callers assert before using the
  // result.
  engine::GameObject* SpawnAhead(const std::string& prefab, float ahead) {
    auto loaded = engine::LoadPrefab(prefab);
    if (!loaded) return nullptr;
    engine::GameObject* spawned = engine::GameObject::Instantiate(loaded->root(), nullptr);
    spawned->transform().SetPosition(hero().transform().position() + glm::vec3(0, 0, ahead));
    return spawned;
  }
  // The body's renderers: everything the enemy draws but its bar.
  static std::vector<engine::MeshRenderer*> Body(engine::GameObject& enemy) {
    std::vector<engine::MeshRenderer*> body;
    engine::GameObject* bar = enemy.FindChild("healthBar");
    for (engine::MeshRenderer* r : enemy.GetComponentsInChildren<engine::MeshRenderer>()) {
      bool inBar = false;
      // Climbs from the renderer's own object up to the root, so a renderer on the bar itself
      // counts as bar just like one deep below it. Without a healthBar child, bar is null, nothing
      // matches and every renderer counts as body.
      for (engine::GameObject* at = &r->gameObject(); at; at = at->parent()) inBar |= at == bar;
      if (!inBar) body.push_back(r);
    }
    return body;
  }
  engine::OrbitCameraRig* Rig() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->gameObject().GetComponent<engine::OrbitCameraRig>() : nullptr;
  }
};

// The defaulted comparison is exact: a rim that fades back to nearly its old value still counts as
// changed.
struct Rim {
  float strength, power;
  bool operator==(const Rim&) const = default;
};

// Keeps the order of the renderers, so two results compare renderer by renderer as long as both
// lists were gathered the same way.
std::vector<Rim> Rims(const std::vector<engine::MeshRenderer*>& renderers) {
  std::vector<Rim> rims;
  for (engine::MeshRenderer* r : renderers) rims.push_back({r->rimStrength, r->rimPower});
  return rims;
}

// Two hits close together: the second starts while the first still glows, and the body still
// ends with its own rim, not the flash's; the bar is not flashed and comes back to rest.
TEST_F(HitFeedbackFlowTest, AHitEnemyFlashesWhiteAndItsBarTremblesBackToItsPlace) {
  Enter(3, 2);
  engine::GameObject* enemy = SpawnAhead("Prefabs/Enemies/critter_a", 40);
  ASSERT_TRUE(enemy);
  Frames(2);
  auto* entity = enemy->GetComponent<LivingEntity>();
  engine::GameObject* bar = enemy->FindChild("healthBar");
  ASSERT_TRUE(entity && bar);
  const std::vector<engine::MeshRenderer*> body = Body(*enemy);
  ASSERT_FALSE(body.empty());
  // Taken before the first hit; read any later, these could hold the flash's rim or a displaced
  // bar, and the comparisons at the end would prove nothing.
  const std::vector<Rim> own = Rims(body);
  const std::vector<Rim> barOwn = Rims(bar->GetComponentsInChildren<engine::MeshRenderer>());
  const glm::vec3 rest = bar->transform().localPosition;

  // The pointers in body are used until the end of the test, so the enemy must outlive both hits;
  // a tenth of maxHealth each asks for a fifth in all.
  entity->Attack(entity->maxHealth / 10);
  Frames(1, 0.02);
  for (engine::MeshRenderer* r : body) {
    EXPECT_EQ(r->rimPower, 0.0f) << r->gameObject().name << ": a flat glow lights every side alike";
    EXPECT_GT(r->rimStrength, 0.3f) << r->gameObject().name;
  }
  EXPECT_EQ(Rims(bar->GetComponentsInChildren<engine::MeshRenderer>()), barOwn) << "the bar keeps its colours";
  EXPECT_GT(glm::distance(bar->transform().localPosition, rest), 0.01f) << "the bar trembles";

  // Lands one 0.02 s frame after the first hit. If the second flash took the glowing rim for the
  // body's own, rimPower would end at 0 and the comparison with own would fail.
  entity->Attack(entity->maxHealth / 10);
  RunFor(HitFlash::kSeconds / 2);
  // The longer effect sets the wait, plus 0.1 s, so both are over whichever constant is larger.
  RunFor(std::max(HitFlash::kSeconds, EnemyBloodControl::kShakeSeconds) + 0.1f);
  EXPECT_EQ(Rims(body), own) << "the body's own rim after the flashes";
  EXPECT_EQ(bar->transform().localPosition, rest) << "the bar back where it stood";
}

class HeroSwingTest : public HitFeedbackFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeroSwingTest, TheHurtHeroFlashesAndIsKnockedBackFromTheSwingUnlessShielded) {
  const bool shielded = GetParam();
  {
    Enter(3, 2);
    engine::GameObject* enemy = SpawnAhead("Prefabs/Enemies/critter_a", 3);
    ASSERT_TRUE(enemy);
    Frames(1);
    hero().isShield = shielded;
    const glm::vec3 start = hero().transform().position();
    engine::GameObject* swing = nullptr;
    // There is no break, so with several Attack colliders the last one found becomes the swing.
    for (engine::Collider* collider : enemy->GetComponentsInChildren<engine::Collider>(true))
      if (collider->gameObject().CompareTag("Attack")) swing = &collider->gameObject();
    ASSERT_TRUE(swing) << "the enemy's attack volume";
    // Half-way to the enemy, which was spawned 3 ahead. The swing lies on the hero's +z side, so a
    // push away from it shows as negative z.
    swing->transform().SetPosition(start + glm::vec3(0, 1, 1.5f));
    swing->SetActive(true);
    Frames(1, 0.02);
    // The volume is on for a single frame, so the movement measured later comes from one swing and
    // not from a hero held inside it.
    swing->SetActive(false);
    int flashing = 0;
    // Counts renderers that show the flash by the same limits as the enemy's test: power 0 and
    // strength above 0.3.
    for (engine::MeshRenderer* r : hero().gameObject().GetComponentsInChildren<engine::MeshRenderer>())
      flashing += r->rimPower == 0.0f && r->rimStrength > 0.3f;
    if (shielded) EXPECT_EQ(flashing, 0) << "a shielded hero is not hurt";
    else EXPECT_GT(flashing, 0) << "the hurt hero flashes white";
    RunFor(0.4f);
    const glm::vec3 moved = hero().transform().position() - start;
    if (!shielded) {
      EXPECT_LT(moved.z, -0.5f) << "pushed back, away from the swing in front";
      EXPECT_LT(hero().Health(), hero().maxHealth);
    } else {
      // Height is left out: just the x-z distance has to stay within 0.05.
      EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)), 0.0f, 0.05f) << "the shield takes the swing";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ShieldDownAndUp, HeroSwingTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Shielded" : "Open"; });

TEST_F(HitFeedbackFlowTest, ATakenPickupPopsAsAnUntouchableCopyThatGoes) {
  Enter(3, 2);
  // Zero ahead puts the pickup on the hero, so the next frame collects it without any walking.
  engine::GameObject* heart = SpawnAhead("Prefabs/Pickups/fertilizer", 0);
  ASSERT_TRUE(heart);
  const int before = UIControl::_uiControl->fertilizer;
  Frames(1, 0.02);
  EXPECT_EQ(UIControl::_uiControl->fertilizer, before + 1);
  engine::GameObject* pop = engine::GameObject::Find("Pop");
  ASSERT_TRUE(pop) << "a pop where the pickup stood";
  // The copy appears where the hero stands; with a live collider and the pickup's tag it could be
  // collected again and raise the count.
  for (engine::Collider* collider : pop->GetComponentsInChildren<engine::Collider>(true)) {
    EXPECT_FALSE(collider->enabled()) << collider->gameObject().name;
    EXPECT_EQ(collider->gameObject().tag, engine::GameObject::kUntagged) << "no search by tag finds the pop";
  }
  // The object goes away during the wait. A raw pointer would dangle, while the Ref tests false
  // once its object is gone.
  engine::Ref<engine::GameObject> kept = pop;
  RunFor(0.1f);
  EXPECT_EQ(UIControl::_uiControl->fertilizer, before + 1) << "the pop is never taken again";
  RunFor(PickupPop::kSwellSeconds + PickupPop::kShrinkSeconds);
  EXPECT_FALSE(kept) << "the pop is gone";
}

class BossShakeTest : public HitFeedbackFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BossShakeTest, AFallingBossShakesTheCameraUnlessTheComfortSettingIsOff) {
  const bool shakeOn = GetParam();
  {
    if (!shakeOn) {
      const auto file = std::filesystem::temp_directory_path() / "prickly-no-shake.json";
      // The temporary stream is destroyed at the end of this statement, which flushes and closes
      // the file before Load reads it.
      std::ofstream(file) << R"({"comfort": {"cameraShake": false}})";
      ASSERT_TRUE(engine.Get<engine::Settings>().Load(file));
    }
    Enter(3, 2);
    engine::GameObject* boss = SpawnAhead("Prefabs/Enemies/garden_boss", 30);
    ASSERT_TRUE(boss);
    Frames(2);
    ASSERT_TRUE(Rig());
    auto* entity = boss->GetComponent<LivingEntity>();
    entity->Attack(entity->maxHealth);
    float largest = 0;
    // Keeps the peak of 20 frames, 0.4 s in all, because a shake passes through small offsets that
    // a single sample could hit. With the setting off the peak must be exactly 0, so no sampled
    // frame may move the view.
    for (int frame = 0; frame < 20; ++frame) {
      Frames(1, 0.02);
      largest = std::max(largest, glm::length(Rig()->shakeOffset));
    }
    if (shakeOn) EXPECT_GT(largest, 0.1f) << "the view shakes";
    else EXPECT_EQ(largest, 0.0f) << "switched off in the settings";
    // A full kSeconds on top of the 0.4 s already sampled, so the offset must be back at exactly
    // zero and not just small.
    RunFor(CameraShake::kSeconds);
    EXPECT_EQ(Rig()->shakeOffset, glm::vec3(0.0f)) << "and comes to rest";
  }
}

INSTANTIATE_TEST_SUITE_P(SettingOnAndOff, BossShakeTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

// From 1.0 on the offset must be exactly zero, and 2.0 checks that it does not start again; at
// 0.03 it already exceeds 0.1.
TEST(CameraShake, StartsAtOnceAndEndsAtRest) {
  EXPECT_EQ(CameraShake::OffsetAt(1.0f), glm::vec3(0.0f));
  EXPECT_EQ(CameraShake::OffsetAt(2.0f), glm::vec3(0.0f));
  EXPECT_GT(glm::length(CameraShake::OffsetAt(0.03f)), 0.1f);
  EXPECT_EQ(EnemyBloodControl::ShakeOffsetAt(1.0f), glm::vec3(0.0f));
}

}  // namespace
}  // namespace game::testing
