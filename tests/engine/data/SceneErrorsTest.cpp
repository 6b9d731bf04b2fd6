// Broken scene files: a file that cannot be read fails its load with an error naming it; problems
// inside a readable file are warnings naming file and object, and the rest of the scene loads.
#include <gtest/gtest.h>

#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/MemoryAssetSource.h"
#include "tests/engine/support/SceneLoading.h"
#include "tests/engine/support/TestComponents.h"

namespace {

using test_support::At;

// Types are registered first, so an "unknown component type" warning can only come from a name a
// test made up. The tests that load scenes do so through the engine, while the one on unreadable
// files asks the scene source directly.
class SceneErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::RegisterTestComponents(); }
  engine::Engine engine_;
  test_support::LogCapture log_;
};

// The root has one Probe and Lid has none. The override rows depend on this: overriding a Probe on
// Lid finds no component, and a second Probe on the root is one too many.
constexpr const char* kPrefab = R"({"name": "Box", "components": {"Probe": {"value": 1}}, "children": [{"name": "Lid"}]})";

// The rows cover objects, transforms, components, prefabs and overrides. A row passes when its
// fault is named once and the load still succeeds.
TEST_F(SceneErrorsTest, ProblemsInsideAFileWarnAndTheSceneStillLoads) {
  struct Row {
    const char* objects;  // the scene's "objects" list, beside a last root "Witness"
    const char* message;
  };
  // "Left out" means the component or object is not built; "(ignored)" means only that key or
  // override has no effect. An object without a usable name can be named by its file alone, as
  // with "name": 5. Arrays of overrides match components by position from 0, so "Probe number 1"
  // is the second one, which Box does not have.
  const Row rows[] = {
      {R"({"name": "A", "components": {"Nope": {}}})", "scenes/E.json: 'A': unknown component type 'Nope'; left out"},
      {R"({"name": "A", "nmae": "B"})", "scenes/E.json: 'A': unknown key \"nmae\" (ignored)"},
      {R"({"name": "A", "layer": 40})", "'A': \"layer\" must be a whole number from 0 to 31, found the number 40"},
      {R"({"name": "A", "active": "yes"})", "'A': \"active\" must be true or false, found the text \"yes\""},
      {R"({"name": 5})", "scenes/E.json: \"name\" must be a non-empty text, found the number 5"},
      {R"({"name": "A", "tag": ""})", "'A': \"tag\" must be a non-empty text"},
      {R"({"name": "A/B"})", "the name 'A/B' holds '/' or '#', so no reference path can reach it"},
      {R"({"name": "A", "transform": {"rotation": [1, 2]}})", "'A': transform \"rotation\" must be three Euler degrees or [x, y, z, w], found [1,2]"},
      {R"({"name": "A", "transform": {"posiiton": [1, 2, 3]}})", "'A': unknown transform key \"posiiton\""},
      {R"({"name": "A", "transform": [0, 0, 0]})", "'A': \"transform\" must be an object"},
      {R"({"name": "A", "components": [{"Probe": {}}]})", "'A': \"components\" must be an object of type names"},
      {R"({"name": "A", "components": {"Probe": 3}})", "'A': component Probe must be an object, found the number 3; left out"},
      {R"({"name": "A", "components": {"Probe": {"enabled": "no"}}})", "'A': Probe.enabled must be true or false"},
      {R"({"name": "A", "children": {"name": "B"}})", "'A': \"children\" must be an array"},
      {R"(3)", "scenes/E.json: an object must be a JSON object, found the number 3; left out"},
      {R"({"prefab": "Prefabs/Gone"})", "scenes/E.json: prefab 'Prefabs/Gone' cannot be placed: not found in memory; left out"},
      {R"({"prefab": 3})", "\"prefab\" must be a resource path, found the number 3; left out"},
      {R"({"prefab": "Prefabs/Broken"})", "prefab 'Prefabs/Broken' cannot be placed: Prefabs/Broken.json: not valid JSON: parse error at line 1"},
      {R"({"prefab": "Prefabs/Box", "overrides": {"Lod": {"active": false}}})", "scenes/E.json: 'Box': override 'Lod': the prefab has no such object (ignored)"},
      {R"({"prefab": "Prefabs/Box", "overrides": {"Lid": {"components": {"Probe": {"value": 2}}}}})", "'Box/Lid': override of Probe: the object has no such component (ignored)"},
      {R"({"prefab": "Prefabs/Box", "overrides": {"": {"components": {"Probe": [null, {"value": 2}]}}}})", "'Box': override of Probe number 1: the object has fewer (ignored)"},
      {R"({"prefab": "Prefabs/Box", "overrides": {"Lid": {"name": "Cap"}}})", "'Box/Lid': names inside a prefab cannot be overridden"},
      {R"({"prefab": "Prefabs/Box", "overrides": {"Lid": {"colour": 1}}})", "'Box/Lid': unknown override key \"colour\""},
      {R"({"prefab": "Prefabs/Box", "overrides": []})", "'Box': \"overrides\" must be an object of paths"},
      {R"({"prefab": "Prefabs/Box", "components": {"Probe": {}}})", "'Box': a placed prefab takes no \"components\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.objects);
    // Each row counts its own warnings only.
    log_.Clear();
    // Witness comes after the faulty entry, so finding it shows that reading went on past the
    // fault. A row's text must be valid JSON for a list entry, or the whole file would be refused.
    std::string scene = std::string(R"({"objects": [)") + row.objects + R"(, {"name": "Witness"}]})";
    // All rows share the same prefabs. Broken.json is invalid on purpose, and the rows that do not
    // place it must not hear of it.
    auto files = test_support::MemoryFiles({{"scenes/E.json", scene},
                                            {"Prefabs/Box.json", kPrefab},
                                            {"Prefabs/Broken.json", "{\"name\": }"}});
    // Warnings do not make a load fail; only a scene file that cannot be read does.
    ASSERT_TRUE(test_support::LoadNow(engine_, files, "E"));
    EXPECT_TRUE(At(engine_, "Witness")) << "the rest of the scene is built";
    EXPECT_TRUE(log_.Contains(row.message)) << log_.text();
    // Exactly one warning also rules out follow-on messages, such as a second complaint about a
    // component that was left out.
    EXPECT_EQ(log_.Count("warning:"), 1) << log_.text();
  }
}

// Here the fallback values are checked, where the table above looks at messages. Several faults
// share one object, so a bad value must not stop the ones after it from being read.
TEST_F(SceneErrorsTest, FallbacksKeepTheObjectWhereOnlyAValueIsWrong) {
  auto files = test_support::MemoryFiles({{"scenes/E.json", R"({"objects": [
    {"name": "A", "layer": 40, "active": "yes", "tag": 3, "transform": {"position": [1], "scale": [2, 2, 2]}},
    {"name": 5}], "extra": true})"}});
  ASSERT_TRUE(test_support::LoadNow(engine_, files, "E"));
  engine::GameObject* a = At(engine_, "A");
  ASSERT_TRUE(a);
  // 40 is outside 0 to 31 and is not clamped to 31; the layer falls back to 0.
  EXPECT_EQ(a->layer, 0);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->tag, "Untagged");
  // An array of the wrong length is refused as a whole: [1] gives (0, 0, 0), not (1, 0, 0).
  EXPECT_EQ(a->transform().localPosition, glm::vec3(0));
  // The good scale beside the bad position is still used.
  EXPECT_EQ(a->transform().localScale, glm::vec3(2));
  EXPECT_TRUE(At(engine_, "GameObject")) << "an object with a bad name keeps the default name";
  EXPECT_TRUE(log_.Contains("scenes/E.json: unknown key \"extra\" at the top of the scene")) << log_.text();
}

// "{}" is a JSON object, so the file counts as readable and the load succeeds with no roots. A
// file holding a list, such as [1], is refused in the next test.
TEST_F(SceneErrorsTest, SceneWithoutObjectsIsEmptyWithAWarning) {
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::MemoryFiles({{"scenes/E.json", "{}"}}), "E"));
  EXPECT_TRUE(engine_.scenes().activeScene().roots().empty());
  EXPECT_TRUE(log_.Contains("warning: scenes/E.json: no \"objects\" list; the scene is empty")) << log_.text();
}

// Calls Prepare directly, without an engine, to see the error text before a scene manager adds its
// own words.
TEST_F(SceneErrorsTest, UnreadableFilesFailPrepareNamingTheFile) {
  struct Row {
    const char* name;
    const char* error;
  };
  const Row rows[] = {
      {"Gone", "scenes/Gone.json: no such file in memory"},
      {"Malformed", "scenes/Malformed.json: not valid JSON: parse error at line 2, column 1"},
      {"Empty", "scenes/Empty.json: not valid JSON: parse error at line 1, column 1"},
      {"List", "scenes/List.json: a scene file is a JSON object with an \"objects\" list, found [1]"},
  };
  // "Gone" is the one row with no file here, which gives the error for a missing file.
  engine::JsonSceneSource source(test_support::MemoryFiles(
      {{"scenes/Malformed.json", "{\"objects\": [\n"}, {"scenes/Empty.json", ""}, {"scenes/List.json", "[1]"}}));
  for (const Row& row : rows) {
    // A new string for each row, so an error left from the row before cannot pass for this one.
    std::string error;
    EXPECT_FALSE(source.Prepare(row.name, error));
    EXPECT_TRUE(error.starts_with(row.error)) << error;
  }
  EXPECT_EQ(log_.text(), "") << "Prepare logs nothing; it may run on any thread";
}

// The next scene has to be read successfully before the running one is given up. A failed load
// must therefore leave the old objects in place, not build them again.
TEST_F(SceneErrorsTest, RunningSceneStaysWhenTheNextCannotBeRead) {
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Start"));
  // Kept to compare addresses after the failed load.
  engine::GameObject* menu = At(engine_, "Menu");
  auto& scenes = engine_.scenes();
  scenes.SetBuildList({"Start", "Broken"});
  auto op = scenes.LoadScene("Broken");
  // The outcome of LoadScene is looked at after a frame has run.
  engine_.Frame(1.0 / 60);
  // A failed load is also a finished one, so code that waits for isDone does not wait for ever;
  // failed tells the two endings apart.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(scenes.activeScene().name(), "Start");
  // The same address means the menu was not destroyed and rebuilt, so using the old pointer on the
  // next line is valid.
  EXPECT_EQ(At(engine_, "Menu"), menu);
  EXPECT_TRUE(menu->GetComponent<test_support::Probe>()->isActiveAndEnabled());
  EXPECT_TRUE(log_.Contains("error: scene 'Broken' cannot be loaded: scenes/Broken.json: not valid JSON: parse error at line 3"))
      << log_.text();
}

}  // namespace
