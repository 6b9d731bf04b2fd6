// Prefabs placed in scene files (with overrides, nested, as variants) and instantiated at run
// time from their template.
#include "engine/data/Prefab.h"

#include <gtest/gtest.h>

#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/MemoryAssetSource.h"
#include "tests/engine/support/SceneLoading.h"
#include "tests/engine/support/TestComponents.h"
#include "engine/res/Resources.h"

namespace {

using test_support::At;
using test_support::ComponentAt;
using test_support::FieldKinds;
using test_support::Probe;

// Each test gets its own engine and log capture, with resources located in the fixture files.
// Paths such as "Level 7/HUD/Panel" name an object by the chain of names from a root.
class PrefabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::RegisterTestComponents();
    engine_.Get<engine::Resources>().SetLocator(test_support::DataFixtures());
  }
  // Loads the scene most tests share and demands an empty log, so a warning from the fixture files
  // shows up here and not as a puzzling value later. It returns void because the ASSERT macros
  // require that.
  void LoadLevel() {
    ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Level")) << log_.text();
    ASSERT_EQ(log_.text(), "") << "the level fixture is clean";
  }
  // Gives -1000 when there is no Probe at the path, so a missing object shows as a wrong number
  // instead of a null access.
  int ValueAt(const std::string& path) {
    auto* probe = ComponentAt<Probe>(engine_, path);
    return probe ? probe->value : -1000;
  }

  engine::Engine engine_;
  test_support::LogCapture log_;
};

// Level 7 and Level 8 place the same prefab. The first carries overrides and the second mostly
// shows the prefab's own values, so a difference between them comes from the scene file.
TEST_F(PrefabTest, PlacementsTakeTheirNameTransformAndOverrides) {
  LoadLevel();
  engine::GameObject* seven = At(engine_, "Level 7");
  engine::GameObject* eight = At(engine_, "Level 8");
  ASSERT_TRUE(seven && eight);
  EXPECT_EQ(seven->transform().localPosition, glm::vec3(10, 0, 0));
  EXPECT_EQ(eight->transform().localPosition, glm::vec3(0, 0, 0));
  EXPECT_EQ(ComponentAt<FieldKinds>(engine_, "Level 7")->count, 7) << "the scene's override of the root";
  EXPECT_EQ(ComponentAt<FieldKinds>(engine_, "Level 8")->count, 1) << "the prefab's own value";
  EXPECT_EQ(ComponentAt<FieldKinds>(engine_, "Level 7")->label, "level") << "fields not overridden stay";
  EXPECT_FALSE(At(engine_, "Level 7/HUD/Panel")->activeSelf());
  EXPECT_TRUE(At(engine_, "Level 8/HUD/Panel")->activeSelf());
  EXPECT_EQ(At(engine_, "Level 7/Hero")->tag, "Player");
  // position() includes the parents, unlike localPosition: the hero's x of 10 comes from the
  // placement of Level 7.
  EXPECT_EQ(At(engine_, "Level 7/Hero")->transform().position(), glm::vec3(10, 1, 0));
}

// Values are layered from the inside out: the HUD prefab, then the level prefab that places it,
// then the scene. In Level 8 the time keeps the level prefab's 20, while in Level 7 the scene has
// the last word with 200.
TEST_F(PrefabTest, NestedPrefabOverridesTheOuterFileWins) {
  LoadLevel();
  EXPECT_EQ(At(engine_, "Level 8/HUD")->layer, 5) << "the nested prefab's own property";
  EXPECT_EQ(ValueAt("Level 8/HUD/Panel"), 30) << "the level prefab overrides the HUD";
  EXPECT_EQ(ValueAt("Level 8/HUD/Time/time"), 20);
  EXPECT_EQ(ValueAt("Level 7/HUD/Time/time"), 200) << "the scene overrides the level prefab's override";
  EXPECT_EQ(ValueAt("Level 7/HUD/Panel"), 30);
}

TEST_F(PrefabTest, ReferencesStayInsideEachPlacedCopy) {
  LoadLevel();
  // The three levels hold objects of the same names, so a reference that leaked into another copy
  // would still be non-null. Comparing with the object under the same level's path catches that.
  for (std::string level : {"Level 7", "Level 8", "Boss Level"}) {
    SCOPED_TRACE(level);
    auto* fields = ComponentAt<FieldKinds>(engine_, level);
    EXPECT_EQ(fields->target.get(), At(engine_, level + "/HUD/Time/time"));
    EXPECT_EQ(fields->probe.get(), ComponentAt<Probe>(engine_, level + "/HUD/Panel"));
    EXPECT_EQ(ComponentAt<Probe>(engine_, level + "/HUD")->other.get(), At(engine_, level + "/HUD/Time/time"));
    EXPECT_EQ(ComponentAt<Probe>(engine_, level + "/HUD/Time/time")->partner.get(),
              ComponentAt<Probe>(engine_, level + "/HUD")) << "\"/\" in the HUD prefab is the HUD's root";
    EXPECT_EQ(ComponentAt<Probe>(engine_, level + "/Hero")->other.get(), At(engine_, level + "/HUD"));
  }
}

// Shows that references are filled in and overrides applied before Awake runs. Extra reads 20 from
// Level 8's time, which is the overridden value.
TEST_F(PrefabTest, SceneValuesReferToSceneObjectsAndAwakeSeesThem) {
  LoadLevel();
  EXPECT_EQ(ComponentAt<Probe>(engine_, "Level 7/Hero")->partner.get(), ComponentAt<Probe>(engine_, "Extra"));
  EXPECT_EQ(ComponentAt<Probe>(engine_, "Level 8/Hero")->partner.get(), nullptr);
  auto* extra = ComponentAt<Probe>(engine_, "Extra");
  EXPECT_EQ(extra->partner.get(), ComponentAt<Probe>(engine_, "Level 8/HUD/Time/time"));
  EXPECT_EQ(extra->partnerValueAtAwake, 20);
  EXPECT_EQ(ComponentAt<Probe>(engine_, "Level 7/HUD/Time/time")->partnerValueAtAwake, 1);
  // Extra comes later in the file, yet its value 9 is already readable, so the scene's objects are
  // built before the first Awake.
  EXPECT_EQ(ComponentAt<Probe>(engine_, "Level 7/Hero")->partnerValueAtAwake, 9) << "a root after it in the file";
}

TEST_F(PrefabTest, PlacementChildrenAreAppendedAndReadFromThePlacingFile) {
  LoadLevel();
  engine::GameObject* seven = At(engine_, "Level 7");
  // Two children come from the prefab, as Level 8 shows below, and the scene's own child follows
  // them at index 2. Existing child positions therefore do not move.
  ASSERT_EQ(seven->childCount(), 3u);
  EXPECT_EQ(seven->child(2)->name, "Goal");
  EXPECT_EQ(seven->child(2)->tag, "Water");
  EXPECT_EQ(ComponentAt<Probe>(engine_, "Level 7/Goal")->other.get(), At(engine_, "Level 7/Hero"));
  EXPECT_EQ(At(engine_, "Level 8")->childCount(), 2u);
}

// A variant is a prefab whose root places another prefab. What it overrides, such as the hero's
// 500, replaces the base value, and the rest, such as the panel's 30, comes through unchanged.
TEST_F(PrefabTest, VariantPrefabPlacesAnotherAndOverridesIt) {
  LoadLevel();
  engine::GameObject* boss = At(engine_, "Boss Level");
  ASSERT_TRUE(boss) << "the variant's name replaces the base prefab's";
  EXPECT_EQ(boss->transform().localPosition, glm::vec3(0, 0, 50));
  EXPECT_EQ(ValueAt("Boss Level/Hero"), 500);
  EXPECT_EQ(ValueAt("Boss Level/HUD/Panel"), 30);
}

TEST_F(PrefabTest, PrefabThatPlacesItselfIsCutWithAWarning) {
  // The load still succeeds: a loop costs the repeated placement, not the scene. A places B, and
  // the A inside B is left out, so B ends up without children.
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Loops"));
  EXPECT_TRUE(At(engine_, "A/B"));
  EXPECT_EQ(At(engine_, "A/B")->childCount(), 0u);
  EXPECT_TRUE(log_.Contains("Prefabs/LoopB.json: 'B': prefab 'Prefabs/LoopA' places itself "
                            "(Prefabs/LoopA.json → Prefabs/LoopB.json → Prefabs/LoopA.json); left out"))
      << log_.text();
}

// The template can be inspected like an ordinary object, but it has not been awoken and a search
// by tag does not find it. Copies made with Instantiate are what enter the scene.
TEST_F(PrefabTest, LoadPrefabGivesATemplateThatNeverWakes) {
  auto enemy = engine::LoadPrefab("Prefabs/Enemy");
  ASSERT_TRUE(enemy);
  EXPECT_EQ(enemy->root().name, "Enemy");
  EXPECT_EQ(enemy->root().tag, "Enemy");
  EXPECT_FALSE(enemy->root().GetComponent<Probe>()->awoken);
  EXPECT_FALSE(engine::GameObject::FindWithTag("Enemy")) << "a template is in no scene";
  // Compares pointers: a second load of the path returns the same template.
  EXPECT_EQ(engine::LoadPrefab("Prefabs/Enemy"), enemy) << "cached for the scene";
}

TEST_F(PrefabTest, InstantiatedCopiesKeepTheirReferencesInside) {
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Start"));
  auto enemy = engine::LoadPrefab("Prefabs/Enemy");
  ASSERT_TRUE(enemy);
  engine::GameObject* copy = engine::GameObject::Instantiate(enemy->root());
  // Copies a live object instead of a template. Its references already point inside the first copy
  // and must be moved to the second one's own parts.
  engine::GameObject* copyOfCopy = engine::GameObject::Instantiate(*copy);
  for (engine::GameObject* c : {copy, copyOfCopy}) {
    SCOPED_TRACE(c->name);
    auto* root = c->GetComponent<Probe>();
    auto* body = c->FindChild("Body")->GetComponent<Probe>();
    EXPECT_TRUE(root->awoken);
    EXPECT_EQ(root->other.get(), c->FindChild("Body"));
    EXPECT_EQ(root->partner.get(), body);
    EXPECT_EQ(body->partner.get(), root);
    // The body's value was readable during the root's Awake, so the references inside a copy are
    // connected before it wakes.
    EXPECT_EQ(root->partnerValueAtAwake, 5);
  }
  EXPECT_EQ(copy->name, "Enemy(Clone)");
  EXPECT_EQ(copyOfCopy->name, "Enemy(Clone)(Clone)");
}

TEST_F(PrefabTest, TemplateIsReleasedWithTheSceneButCopiesLive) {
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Start"));
  // Keeps a weak reference, so the cache is what holds the template from here on. The lock() on
  // the next line holds it just long enough to make the copy.
  std::weak_ptr<const engine::Prefab> watch = engine::LoadPrefab("Prefabs/Enemy");
  engine::GameObject* copy = engine::GameObject::Instantiate(watch.lock()->root());
  // Without this the copy would go away with its scene, and the check after the second load would
  // have nothing to read.
  engine::GameObject::DontDestroyOnLoad(copy);
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Fields"));
  EXPECT_TRUE(watch.expired());
  // The copy's partner is its own body, so it stays usable after the template has been freed.
  EXPECT_EQ(copy->GetComponent<Probe>()->partner->value, 5);
}

TEST_F(PrefabTest, MissingOrBrokenPrefabIsEmptyWithAWarning) {
  // Replaces the fixture files with a single file in memory. Its text is valid JSON but a list, so
  // it fails on its shape and not on parsing. "Prefabs/Gone" has no file at all and gets a
  // different message, while both loads return an empty pointer.
  engine_.Get<engine::Resources>().SetLocator(test_support::MemoryFiles({{"Prefabs/Bad.json", "[1, 2]"}}));
  EXPECT_FALSE(engine::LoadPrefab("Prefabs/Bad"));
  EXPECT_FALSE(engine::LoadPrefab("Prefabs/Gone"));
  EXPECT_TRUE(log_.Contains("prefab 'Prefabs/Bad' cannot be loaded: Prefabs/Bad.json: a prefab file is one JSON object"))
      << log_.text();
  EXPECT_TRUE(log_.Contains("Prefab 'Prefabs/Gone': not found in memory")) << log_.text();
}

}  // namespace
