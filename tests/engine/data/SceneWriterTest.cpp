// Writing object trees as files and reading them back to the same objects.
#include "engine/data/SceneWriter.h"

#include <gtest/gtest.h>

#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/MemoryAssetSource.h"
#include "tests/engine/support/SceneLoading.h"
#include "tests/engine/support/TestComponents.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneFileParser.h"
#include "engine/res/Resources.h"

namespace {

using test_support::At;
using test_support::ComponentAt;
using test_support::FieldKinds;
using test_support::Probe;

// Scenes are loaded, written from the live objects and read again. References are compared by the
// object they reach, because the copies have other addresses.
class SceneWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::RegisterTestComponents(); }

  // The pointers do not own the roots and end with the scene, so call this again after each load.
  std::vector<const engine::GameObject*> Roots() {
    std::vector<const engine::GameObject*> roots;
    for (auto& r : engine_.scenes().activeScene().roots()) roots.push_back(r.get());
    return roots;
  }

  engine::Engine engine_;
  test_support::LogCapture log_;
};

// The fixture's trees built again on their own, to compare with what was read back.
std::vector<std::unique_ptr<engine::GameObject>> BuildDetached(const engine::AssetLocator& files, const char* path) {
  std::string error;
  // The path goes without its extension and must exist in files, as the result of Read is used at
  // once.
  auto description = engine::SceneFileParser(files).ParseScene(*files.Read(path, {".json"}), error);
  EXPECT_TRUE(description) << error;
  // The trees belong to the caller and are in no scene, so loading another scene does not destroy
  // them.
  return engine::SceneBuilder(*description).Build();
}

// Leaves out target, probe and targets: in two separate trees these point to different objects
// even when both are right, so callers check them by path.
void ExpectSameFields(FieldKinds& a, FieldKinds& b) {
  EXPECT_EQ(a.flag, b.flag);
  EXPECT_EQ(a.count, b.count);
  EXPECT_EQ(a.speed, b.speed);
  EXPECT_EQ(a.precise, b.precise);
  EXPECT_EQ(a.label, b.label);
  EXPECT_EQ(a.offset, b.offset);
  EXPECT_EQ(a.direction, b.direction);
  EXPECT_EQ(a.colour, b.colour);
  EXPECT_EQ(a.turn, b.turn);
  EXPECT_EQ(a.mood, b.mood);
  EXPECT_EQ(a.numbers, b.numbers);
  EXPECT_EQ(a.words, b.words);
  EXPECT_EQ(a.switches, b.switches);
  EXPECT_EQ(a.points, b.points);
  EXPECT_EQ(a.grid, b.grid);
}

TEST_F(SceneWriterTest, SceneRoundTripsEveryFieldKindAndReference) {
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Fields"));
  // Written before the copy is loaded, because that load replaces the scene the roots belong to.
  std::string written = engine::json_value::Readable(engine::SceneWriter::WriteScene(Roots()));
  // The originals are gone after the next load, so a second set is built to compare with.
  auto expected = BuildDetached(*test_support::DataFixtures(), "scenes/Fields");

  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::MemoryFiles({{"scenes/Copy.json", written}}), "Copy"))
      << log_.text();
  EXPECT_EQ(log_.text(), "");
  auto* read = ComponentAt<FieldKinds>(engine_, "Holder");
  ASSERT_TRUE(read);
  // Index 0 is Holder, the first root of the fixture.
  ExpectSameFields(*expected[0]->GetComponent<FieldKinds>(), *read);
  EXPECT_EQ(read->target.get(), At(engine_, "Targets/Second"));
  EXPECT_EQ(read->probe.get(), ComponentAt<Probe>(engine_, "Holder/Probes/Left"));
  EXPECT_EQ(read->targets[2].get(), At(engine_, "Holder/Probes/Right"));
  EXPECT_FALSE(read->targets[1]);
  EXPECT_FALSE(At(engine_, "Holder/Probes/Right")->activeSelf());
  EXPECT_FALSE(ComponentAt<Probe>(engine_, "Holder/Probes/Right", 0)->enabled());
  // Two Probes on one object must come back in order, with the second still pointing to the first.
  EXPECT_EQ(ComponentAt<Probe>(engine_, "Holder/Probes/Right", 1)->partner.get(),
            ComponentAt<Probe>(engine_, "Holder/Probes/Right", 0));
  engine::GameObject* holder = At(engine_, "Holder");
  EXPECT_EQ(holder->tag, "Player");
  EXPECT_EQ(holder->layer, 8);
  EXPECT_EQ(holder->transform().localScale, glm::vec3(2));
  EXPECT_NEAR(std::abs(glm::dot(holder->transform().localRotation, engine::QuatFromEuler({0, 90, 0}))), 1.0f, 1e-6f);

  // A second pass must not drift, for example through rounding when rotations are turned into
  // degrees and back.
  EXPECT_EQ(engine::json_value::Readable(engine::SceneWriter::WriteScene(Roots())), written)
      << "writing again gives the same text";
}

TEST_F(SceneWriterTest, WrittenFilesStayReadable) {
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Fields"));
  engine::Json scene = engine::SceneWriter::WriteScene(Roots());
  const engine::Json& holder = scene["objects"][0];
  // A rotation is written as three degrees, which a person can edit, not as four quaternion
  // numbers.
  EXPECT_EQ(holder["transform"]["rotation"], engine::Json::parse("[0, 90, 0]"));
  const engine::Json& fields = holder["components"]["FieldKinds"];
  // 0.1f widened to double would print as 0.10000000149011612; the writer must find the short form
  // that reads back as the same float.
  EXPECT_EQ(fields["speed"].dump(), "0.1");
  EXPECT_EQ(fields["target"], "/Targets/Second");
  // A component reference adds '#' and the type, where an object reference ends with the object's
  // name.
  EXPECT_EQ(fields["probe"], "/Holder/Probes/Left#Probe");
  // The object at this place is Right, whose two Probes need an array, since a JSON object should
  // not repeat a key.
  EXPECT_TRUE(holder["children"][0]["children"][1]["components"]["Probe"].is_array());
  EXPECT_FALSE(scene["objects"][1].contains("transform")) << "defaults are left out";
  std::string text = engine::json_value::Readable(scene);
  // Short lists of numbers stay on one line in the readable form.
  EXPECT_NE(text.find(R"("rotation": [0, 90, 0])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("points": [[0, 1, 2], [3, 4.5, -5]])"), std::string::npos) << text;
}

// In a prefab '/' stands for its root, so the root's name is not part of a path: "/Body#Probe"
// starts below it and "/#Probe" is the root's own Probe. This keeps paths valid when a placed copy
// has another name.
TEST_F(SceneWriterTest, PrefabRoundTripsWithPathsFromItsRoot) {
  engine_.Get<engine::Resources>().SetLocator(test_support::DataFixtures());
  auto enemy = engine::LoadPrefab("Prefabs/Enemy");
  ASSERT_TRUE(enemy);
  engine::Json written = engine::SceneWriter::WritePrefab(enemy->root());
  EXPECT_EQ(written["components"]["Probe"]["partner"], "/Body#Probe");
  EXPECT_EQ(written["children"][0]["components"]["Probe"]["partner"], "/#Probe");

  // The new locator offers only the written text, so the second load cannot fall back on the
  // fixture.
  engine_.Get<engine::Resources>().SetLocator(test_support::MemoryFiles({{"Prefabs/Again.json", written.dump()}}));
  auto again = engine::LoadPrefab("Prefabs/Again");
  ASSERT_TRUE(again);
  EXPECT_EQ(engine::SceneWriter::WritePrefab(again->root()), written);
  auto* root = again->root().GetComponent<Probe>();
  // The partner must be the Body of this prefab, not that of the first one, which is still in
  // memory.
  EXPECT_EQ(root->partner.get(), again->root().FindChild("Body")->GetComponent<Probe>());
}

// A reference is written only if reading its path would lead back to the same target. Otherwise
// null is written with a warning, because a path to the wrong object would go unnoticed.
TEST_F(SceneWriterTest, ReferencesNoPathCanNameAreWrittenAsNull) {
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::MemoryFiles({{"scenes/S.json", R"({"objects": [
    {"name": "Twin"}, {"name": "Twin", "components": {"Probe": [{"value": 1}, {"value": 2}]}},
    {"name": "Holder", "components": {"FieldKinds": {}}},
    {"name": "Outside"}]})"}}), "S"));
  auto& roots = engine_.scenes().activeScene().roots();
  auto* fields = roots[2]->GetComponent<FieldKinds>();
  fields->target = roots[1].get();                                   // a second sibling of the same name
  fields->probe = roots[1]->GetComponents<Probe>()[1];               // not the first of its type
  fields->targets = {roots[3].get(), roots[0].get()};                // outside the written trees; the first twin
  // Outside is not passed on, so a path to it would find nothing in the written file.
  engine::Json written = engine::SceneWriter::WriteScene({roots[0].get(), roots[1].get(), roots[2].get()});
  const engine::Json& out = written["objects"][2]["components"]["FieldKinds"];
  EXPECT_TRUE(out["target"].is_null());
  EXPECT_TRUE(out["probe"].is_null());
  EXPECT_TRUE(out["targets"][0].is_null());
  // The first twin is what "/Twin" finds, so it can be written; the null before it keeps this
  // entry at index 1.
  EXPECT_EQ(out["targets"][1], "/Twin");
  // One warning each for target, probe and the first entry of targets.
  EXPECT_EQ(log_.Count("no path in the written file reaches its target"), 3) << log_.text();
  EXPECT_TRUE(log_.Contains("writing 'Holder' FieldKinds.target")) << log_.text();
}

}  // namespace
