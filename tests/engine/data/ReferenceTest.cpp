// References by path inside a file: what each form reaches, and what a bad one tells.
#include <gtest/gtest.h>

#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/MemoryAssetSource.h"
#include "tests/engine/support/SceneLoading.h"
#include "tests/engine/support/TestComponents.h"
#include "engine/data/ReferencePath.h"

namespace {

using test_support::At;
using test_support::ComponentAt;
using test_support::FieldKinds;
using test_support::Probe;

// One scene, two placed copies of a small prefab; each row of a table puts one reference text
// into the copy's "Mid" object and names what it must reach.
constexpr const char* kPrefab = R"({"name": "Box", "components": {"Probe": {"value": 1}}, "children": [
  {"name": "Mid", "components": {"FieldKinds": {}, "Probe": {"value": 2}}, "children": [
    {"name": "Leaf", "components": {"Probe": {"value": 3}}},
    {"name": "Leaf", "components": {"Probe": {"value": 4}}}]},
  {"name": "Side"}]})";

// Overrides the copy's Mid with the given reference texts; "null" leaves a field to the prefab.
std::string SceneWith(const std::string& target, const std::string& probe) {
  // The arguments are raw JSON, so a reference comes with its own quotes: "/Other/Deep" becomes
  // "target": "/Other/Deep". When both are "null" the override of FieldKinds is an empty object
  // and changes nothing.
  std::string fields;
  if (target != "null") fields += R"("target": )" + target;
  // The comma is added only after a target; a leading comma would make the scene invalid JSON and
  // fail the load instead of testing the reference.
  if (probe != "null") fields += (fields.empty() ? "" : ", ") + std::string(R"("probe": )") + probe;
  return R"({"objects": [
    {"name": "Other", "children": [{"name": "Deep"}]},
    {"prefab": "Prefabs/Box", "name": "Copy", "overrides": {"Mid": {"components": {"FieldKinds": {)" +
         fields + R"(}}}}}]})";
}

// Component types are registered before any scene is read, because a type name the loader does not
// know is left out with a warning. The engine and the log belong to one test, so nothing carries
// over between tests, but it does between the rows of one table.
class ReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::RegisterTestComponents(); }
  // Puts target and probe into the scene's override and boxTarget into the prefab itself, so the
  // same field can be tested with a reference from either file. The result belongs to the loaded
  // scene: take it again after another call, and check it, since a failed load is only recorded
  // here.
  FieldKinds* Load(const std::string& target, const std::string& probe, const std::string& boxTarget = "null") {
    std::string prefab = kPrefab;
    // 16 is the exact length of the searched text, from its first quote to the closing brace.
    // Changing the spacing in kPrefab would make find return npos, and replace would then throw.
    prefab.replace(prefab.find("\"FieldKinds\": {}"), 16, "\"FieldKinds\": {\"target\": " + boxTarget + "}");
    auto files = test_support::MemoryFiles({{"Prefabs/Box.json", prefab}, {"scenes/R.json", SceneWith(target, probe)}});
    EXPECT_TRUE(test_support::LoadNow(engine_, files, "R"));
    return ComponentAt<FieldKinds>(engine_, "Copy/Mid");
  }
  engine::Engine engine_;
  test_support::LogCapture log_;
};

// References in the override start at Mid, the object that holds them, unless they begin with '/',
// which starts at the scene's roots.
TEST_F(ReferenceTest, PathsFromTheSceneReachObjectsAndComponents) {
  struct Row {
    const char* target;
    const char* probe;
    const char* expectedObject;
    int expectedProbeValue;
  };
  // The Probe values tell the objects apart: 1 is the copy's root, 2 is Mid, 3 and 4 are the two
  // leaves. So "Leaf#Probe" giving 3 shows the first leaf was taken, and "#Probe" giving 2 shows
  // that a missing path means the holder.
  const Row rows[] = {
      {R"("/Other/Deep")", R"("/Copy#Probe")", "Other/Deep", 1},
      {R"("Leaf")", R"("Leaf#Probe")", "Copy/Mid/Leaf", 3},  // the first of two siblings named alike
      {R"(".")", R"("#Probe")", "Copy/Mid", 2},
      {R"("..")", R"("..")", "Copy", 1},  // an object given to a component field: its first Probe
      {R"("../Side")", R"("./Leaf")", "Copy/Side", 3},
      {R"("/Copy/Mid/Leaf")", R"(null)", "Copy/Mid/Leaf", -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target);
    FieldKinds* f = Load(row.target, row.probe);
    ASSERT_TRUE(f);
    // Compares addresses, so another object with the same name would not pass.
    EXPECT_EQ(f->target.get(), At(engine_, row.expectedObject));
    // -1 stands for an empty reference, a value no Probe in the prefab has, and spares the check a
    // null dereference.
    EXPECT_EQ(f->probe ? f->probe->value : -1, row.expectedProbeValue);
  }
  // The log is not cleared between rows, so one message from any row fails here.
  EXPECT_EQ(log_.text(), "");
}

// A leading '/' in a prefab means the root of the placed copy, not the scene's roots. "/Side"
// therefore reaches Copy/Side although the scene has no root named Side, and "/" alone is the copy
// itself, which a scene reference may not say.
TEST_F(ReferenceTest, PathsInAPrefabStartAtItsPlacedRoot) {
  FieldKinds* f = Load("null", "null", R"("/Side")");
  EXPECT_EQ(f->target.get(), At(engine_, "Copy/Side"));
  f = Load("null", "null", R"("/")");
  EXPECT_EQ(f->target.get(), At(engine_, "Copy"));
  EXPECT_EQ(log_.text(), "");
}

// A reference that fails leaves its field null, does not fail the load, and gives exactly one
// warning.
TEST_F(ReferenceTest, BadReferencesStayEmptyAndSayWhy) {
  struct Row {
    const char* target;
    const char* probe;
    const char* boxTarget;
    const char* message;
  };
  // The file in a message is the one that holds the text, while the object is named by its place
  // in the scene. "/Other" shows the difference: from the scene it finds the root but no component
  // for the probe field, from the prefab it looks for a child of Copy and finds none. From Mid,
  // ".." is already the copy's root, so "../.." leaves the prefab.
  const Row rows[] = {
      {R"("/Nobody")", "null", "null",
       "scenes/R.json: 'Copy/Mid' FieldKinds.target: reference '/Nobody' cannot be resolved: the file has no root object 'Nobody'"},
      {R"("Leaf/Twig")", "null", "null", "reference 'Leaf/Twig' cannot be resolved: 'Leaf' has no child 'Twig'"},
      {R"("/")", "null", "null", "\"/\" alone names no object in a scene"},
      {R"("../../..")", "null", "null", "it climbs above the top of its file"},
      {R"("a//b")", "null", "null", "it has an empty part between two '/'"},
      {"null", R"("Leaf#Nothing")", "null", "there is no component type Nothing"},
      {"null", R"("/Other")", "null", "FieldKinds.probe: reference '/Other' cannot be resolved: that object has no component"},
      {"null", R"("#FieldKinds")", "null", "a FieldKinds does not fit this field"},
      {"null", R"("/Other/Deep#Probe")", "null", "'Deep' has no Probe component"},
      {R"("Leaf#")", "null", "null", "nothing follows '#'"},
      {"null", "null", R"("../..")", "Prefabs/Box.json: 'Copy/Mid' FieldKinds.target: reference '../..' cannot be resolved: it climbs above the top of its file"},
      {"null", "null", R"("/Other")", "Prefabs/Box.json: 'Copy/Mid' FieldKinds.target: reference '/Other' cannot be resolved: 'Copy' has no child 'Other'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    // Without this the count below would add up the warnings of earlier rows.
    log_.Clear();
    FieldKinds* f = Load(row.target, row.probe, row.boxTarget);
    ASSERT_TRUE(f);
    // Both must be empty: one holds the bad reference, the other was given none.
    EXPECT_FALSE(f->target);
    EXPECT_FALSE(f->probe);
    EXPECT_TRUE(log_.Contains(row.message)) << log_.text();
    EXPECT_EQ(log_.Count("warning:"), 1) << log_.text();
  }
}

// Works on text alone, so it needs neither engine nor scene. Printing must give back the parsed
// text exactly, with "../" and a leading '/' kept as they were.
TEST(ReferencePath, ParsesAndPrintsEveryForm) {
  for (const char* text : {"/HUD/Time/time", "Time/time", "HUD/Panel#Image", "#Image", "/", "../Side", "/#Probe", ""}) {
    std::string why;
    auto path = engine::ReferencePath::Parse(text, why);
    ASSERT_TRUE(path) << text << ": " << why;
    EXPECT_EQ(path->ToString(), text);
  }
  std::string why;
  auto path = engine::ReferencePath::Parse("HUD/Panel#Image", why);
  // No leading '/' makes the path relative; the text splits at '#' into the objects HUD and Panel
  // and the component Image.
  EXPECT_FALSE(path->absolute);
  EXPECT_EQ(path->parts, (std::vector<std::string>{"HUD", "Panel"}));
  EXPECT_EQ(path->component, "Image");
}

}  // namespace
