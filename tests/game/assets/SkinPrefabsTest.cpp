// The twelve skins as the game loads them: "Cactus/" + n is the hero of a level and
// "shopCactus/" + n the shop's preview. Each carries its own model and clips, the parts the
// animator moves where that model puts them, the camera target "visual angle", the fire point
// and the hidden shield bubble, and loads without a single warning.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/support/LogCapture.h"
#include "engine/EngineComponents.h"
#include "engine/anim/Animator.h"
#include "engine/data/Prefab.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

using engine::GameObject;

constexpr int kSkins = 12;
constexpr float kTolerance = 1e-5f;

class SkinPrefabsTest : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { engine::RegisterEngineComponents(); }

  GameObject* Spawn(int skin) {
    auto prefab = engine::LoadPrefab(std::string(GetParam()) + "/" + std::to_string(skin));
    return prefab ? GameObject::Instantiate(prefab->root()) : nullptr;
  }

  test_support::LogCapture log;
  engine::Engine engine;
};

TEST_P(SkinPrefabsTest, EverySkinBringsItsModelWithThePartsWhereTheModelPutsThem) {
  for (int skin = 0; skin < kSkins; ++skin) {
    SCOPED_TRACE("skin " + std::to_string(skin));
    GameObject* hero = Spawn(skin);
    ASSERT_NE(hero, nullptr);
    const std::string model = "Models/Cactus/" + std::to_string(skin);
    auto* renderer = hero->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->model, model);
    ASSERT_NE(hero->GetComponent<engine::Animator>(), nullptr);
    const engine::Model* loaded = renderer->loadedModel();
    ASSERT_NE(loaded, nullptr);
    for (const engine::ModelNode& node : loaded->nodes) {
      const GameObject* part = hero->FindChild(node.path);
      if (!part) continue;
      const engine::Transform& t = part->transform();
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(t.localPosition[i], node.rest.position[i], kTolerance) << node.path;
        EXPECT_NEAR(t.localScale[i], node.rest.scale[i], kTolerance) << node.path;
      }
    }
    for (const char* part : {"Cactus/body/armL", "Cactus/body/armR", "Cactus/footL", "Cactus/footR", "Cactus/body/top",
                             "Cactus/visual angle", "Cactus/firePoint"})
      EXPECT_NE(hero->FindChild(part), nullptr) << part;
    const GameObject* shield = hero->FindChild("Cactus/shield");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->transform().localScale, glm::vec3(0.0f)) << "the shield action grows the bubble from nothing";
    engine.RunFrames(2);
    EXPECT_TRUE(hero->GetComponent<engine::Animator>()->IsInState("idle"));
    GameObject::Destroy(hero);
  }
  engine.RunFrames(1);
  EXPECT_EQ(log.text(), "");
}

INSTANTIATE_TEST_SUITE_P(LevelHeroAndShopPreview, SkinPrefabsTest, ::testing::Values("Cactus", "shopCactus"));

TEST(ShopPreview, EverySkinsPreviewCarriesTheTagTheShopTurns) {
  engine::RegisterEngineComponents();
  engine::Engine engine;
  for (int skin = 0; skin < kSkins; ++skin) {
    auto prefab = engine::LoadPrefab("shopCactus/" + std::to_string(skin));
    ASSERT_TRUE(prefab) << skin;
    EXPECT_EQ(prefab->root().tag, "ShopCactus") << skin;
  }
}

}  // namespace
}  // namespace game
