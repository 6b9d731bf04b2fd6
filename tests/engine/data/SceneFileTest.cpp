// Reading scene files: every field kind, object properties, transforms, component order and
// flags, references by path.
#include <gtest/gtest.h>

#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/MemoryAssetSource.h"
#include "tests/engine/support/SceneLoading.h"
#include "tests/engine/support/TestComponents.h"
#include "engine/scene/Transform.h"

namespace {

using test_support::At;
using test_support::ComponentAt;
using test_support::FieldKinds;
using test_support::Probe;

// Tests on the shared "Fields" fixture look at correct input, those with files in memory at wrong
// or extreme values. Component types must be registered before loading, or the FieldKinds and
// Probe entries would be left out.
class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::RegisterTestComponents(); }
  engine::Engine engine_;
  test_support::LogCapture log_;
};

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped:
// (1, 0, 0, 0) and (-1, 0, 0, 0) give -1 and count as equal. This holds for unit quaternions only.
void ExpectNear(const glm::quat& a, const glm::quat& b) {
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-6f) << "quaternions differ";
}

TEST_F(SceneFileTest, ReadsEveryFieldKind) {
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Fields")) << log_.text();
  // Checked first, because a warning explains a wrong field better than the comparisons below.
  EXPECT_EQ(log_.text(), "") << "the fixture is clean";
  auto* f = ComponentAt<FieldKinds>(engine_, "Holder");
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->flag);
  EXPECT_EQ(f->count, -42);
  // Exact comparison is meant: the text must become the float nearest to 0.1.
  EXPECT_EQ(f->speed, 0.1f);
  // These digits would not survive a detour through float.
  EXPECT_EQ(f->precise, 0.123456789012);
  EXPECT_EQ(f->label, "穿山甲 \"quoted\"\r\n");
  EXPECT_EQ(f->offset, glm::vec2(0.5f, -0.5f));
  EXPECT_EQ(f->direction, glm::vec3(1, 0, 0));
  // Colour parts given as bytes are divided by 255, so 128 becomes about 0.502, not 0.5.
  EXPECT_EQ(f->colour, glm::vec4(1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f));
  // The glm constructor takes w first, while files write [x, y, z, w]. This is a quarter turn
  // about z.
  ExpectNear(f->turn, glm::quat(0.70710677f, 0, 0, 0.70710677f));
  EXPECT_EQ(f->mood, test_support::Mood::Grumpy);
  EXPECT_EQ(f->target.get(), At(engine_, "Targets/Second"));
  EXPECT_EQ(f->probe.get(), ComponentAt<Probe>(engine_, "Holder/Probes/Left"));
  EXPECT_EQ(f->numbers, (std::vector<int>{3, 1, 4, 1, 5}));
  EXPECT_EQ(f->words, (std::vector<std::string>{"a", "", "c"}));
  EXPECT_EQ(f->switches, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(f->points, (std::vector<glm::vec3>{{0, 1, 2}, {3, 4.5f, -5}}));
  // The size is asserted before the elements are read. A null entry keeps its place in the list,
  // so the third reference stays at index 2.
  ASSERT_EQ(f->targets.size(), 3u);
  EXPECT_EQ(f->targets[0].get(), At(engine_, "Targets/First"));
  EXPECT_FALSE(f->targets[1]);
  EXPECT_EQ(f->targets[2].get(), At(engine_, "Holder/Probes/Right"));
  // The empty inner list must survive; dropping it would move {2, 3} to index 1.
  EXPECT_EQ(f->grid, (std::vector<std::vector<int>>{{1}, {}, {2, 3}}));
}

TEST_F(SceneFileTest, ReadsObjectPropertiesTransformsAndComponentFlags) {
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Fields"));
  auto& roots = engine_.scenes().activeScene().roots();
  // Stops the test before the indexing below if a root is missing.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name, "Holder");
  EXPECT_EQ(roots[1]->name, "Targets");

  engine::GameObject* holder = At(engine_, "Holder");
  EXPECT_EQ(holder->tag, "Player");
  EXPECT_EQ(holder->layer, 8);
  EXPECT_EQ(holder->transform().localPosition, glm::vec3(1, 2, 3));
  ExpectNear(holder->transform().localRotation, engine::QuatFromEuler({0, 90, 0}));
  EXPECT_EQ(holder->transform().localScale, glm::vec3(2));
  EXPECT_EQ(At(engine_, "Targets")->tag, "Untagged");
  // The order matters to code that walks the components: FieldKinds comes first in the file and
  // must be first here.
  ASSERT_EQ(holder->components().size(), 2u) << "components keep the file's order";
  EXPECT_TRUE(dynamic_cast<FieldKinds*>(holder->components()[0].get()));
  EXPECT_EQ(ComponentAt<Probe>(engine_, "Holder")->other.get(), holder) << "\".\" is the holder";

  engine::GameObject* right = At(engine_, "Holder/Probes/Right");
  EXPECT_FALSE(right->activeSelf());
  // The last argument picks among components of one type, counted from 0 in file order.
  auto* first = ComponentAt<Probe>(engine_, "Holder/Probes/Right", 0);
  auto* second = ComponentAt<Probe>(engine_, "Holder/Probes/Right", 1);
  ASSERT_TRUE(first && second) << "an array under a type makes several components";
  EXPECT_EQ(first->value, 22);
  // The component's own flag is separate from the object's: both Probes sit on an inactive object,
  // yet the second still reports enabled.
  EXPECT_FALSE(first->enabled());
  EXPECT_EQ(second->value, 33);
  EXPECT_TRUE(second->enabled());
  // The reference is written on the second Probe and still reaches the first, so a type name means
  // the first match on the object, not the component that holds it.
  EXPECT_EQ(second->partner.get(), first) << "\"#Probe\" is the holder's first Probe";
  EXPECT_FALSE(first->awoken) << "an inactive object's components wait for activation";
}

// All objects are built, filled and wired before the first Awake runs. Calling Awake object by
// object would let Left see a partner that has no values yet.
TEST_F(SceneFileTest, AwakeSeesReferencesWiredAcrossTheWholeFile) {
  ASSERT_TRUE(test_support::LoadNow(engine_, test_support::DataFixtures(), "Fields"));
  auto* left = ComponentAt<Probe>(engine_, "Holder/Probes/Left");
  ASSERT_TRUE(left->awoken);
  // 22 is the value of the first Probe on Right. That object is inactive, so its values are there
  // although its own Awake has not run.
  EXPECT_EQ(left->partnerValueAtAwake, 22) << "a partner later in the file is filled before any Awake";
  auto* holder = ComponentAt<Probe>(engine_, "Holder");
  EXPECT_EQ(holder->otherNameAtAwake, "Holder");
}

// One component gets a wrong value in nearly all its fields. The load succeeds, and a refused
// value must leave its field as the constructor set it, without rounding 2.5 or turning 1 into
// true.
TEST_F(SceneFileTest, ValuesOfTheWrongKindKeepTheirDefaultsAndNameTheField) {
  auto files = test_support::MemoryFiles({{"scenes/Bad.json", R"({"objects": [{"name": "Box", "children": [
    {"name": "Inner", "components": {"FieldKinds": {
      "flag": 1, "count": 2.5, "speed": "fast", "precise": null, "label": 3, "offset": [1],
      "direction": [1, 2, "3"], "colour": "#GG0000", "turn": [1, 2], "mood": true,
      "numbers": {"a": 1}, "words": ["ok", 4], "points": [[1, 2, 3], 5],
      "target": 12, "grid": [[1], "x"], "spede": 3, "Reset": 1}}}]}]})"}});
  ASSERT_TRUE(test_support::LoadNow(engine_, files, "Bad"));
  auto* f = ComponentAt<FieldKinds>(engine_, "Box/Inner");
  ASSERT_TRUE(f);
  // Comparing with a new object keeps the test right when a default in FieldKinds changes.
  FieldKinds defaults;
  EXPECT_EQ(f->flag, defaults.flag);
  EXPECT_EQ(f->count, defaults.count);
  EXPECT_EQ(f->speed, defaults.speed);
  EXPECT_EQ(f->precise, defaults.precise);
  EXPECT_EQ(f->label, defaults.label);
  EXPECT_EQ(f->offset, defaults.offset);
  // Two good numbers do not save the third: the vector is refused whole instead of being filled in
  // part.
  EXPECT_EQ(f->direction, defaults.direction);
  EXPECT_EQ(f->colour, defaults.colour);
  EXPECT_EQ(f->turn, defaults.turn);
  EXPECT_EQ(f->mood, defaults.mood);
  EXPECT_EQ(f->numbers, defaults.numbers);
  // Lists are treated by element: the bad entry at index 1 becomes an empty text and the list
  // keeps its length of 2, so later indexes would not shift.
  EXPECT_EQ(f->words, (std::vector<std::string>{"ok", ""})) << "a bad element keeps an element's default";
  EXPECT_EQ(f->points, (std::vector<glm::vec3>{{1, 2, 3}, {0, 0, 0}}));
  EXPECT_FALSE(f->target);
  EXPECT_EQ(f->grid, (std::vector<std::vector<int>>{{1}, {}}));

  // Only the first line checks the file and object in front; the others check field and reason.
  // "spede" and "Reset" differ because the type knows Reset, but as an operation that a file
  // cannot set.
  const char* expected[] = {
      "scenes/Bad.json: 'Box/Inner' FieldKinds.flag: expected true or false, found the number 1",
      "FieldKinds.count: expected a whole number, found the number 2.5",
      "FieldKinds.speed: expected a number, found the text \"fast\"",
      "FieldKinds.precise: expected a number, found null",
      "FieldKinds.label: expected a text, found the number 3",
      "FieldKinds.offset: expected an array of 2 numbers, found [1]",
      "FieldKinds.direction: expected an array of 3 numbers, found [1,2,\"3\"]",
      "FieldKinds.colour: expected an array of 4 numbers or a colour",
      "FieldKinds.turn: expected [x, y, z, w] or three Euler degrees",
      "FieldKinds.mood: expected a whole number, found true",
      "FieldKinds.numbers: expected an array, found {\"a\":1}",
      "FieldKinds.words[1]: expected a text, found the number 4",
      "FieldKinds.points[1]: expected an array of 3 numbers",
      "FieldKinds.target: a reference must be a path text or null, found the number 12",
      "FieldKinds.grid[1]: expected an array",
      "FieldKinds.spede: FieldKinds has no such field (its fields: colour, count,",
      "FieldKinds.Reset: names an operation, not a field",
  };
  for (const char* line : expected) EXPECT_TRUE(log_.Contains(line)) << line << "\n" << log_.text();
}

// Covers the limits of int and float and the length of quaternions, with one object for each case
// so that a refused value cannot hide another.
TEST_F(SceneFileTest, NumbersMustFitTheirFields) {
  auto files = test_support::MemoryFiles({{"scenes/N.json", R"({"objects": [
    {"name": "A", "components": {"FieldKinds": {"count": 3.0, "speed": 2}}},
    {"name": "B", "components": {"FieldKinds": {"count": 3000000000, "speed": 1e300}}},
    {"name": "C", "components": {"FieldKinds": {"count": -2147483648, "colour": [0.5, 0.25, 1, 0]}}},
    {"name": "D", "components": {"FieldKinds": {"turn": [0, 0, 2, 2]}}},
    {"name": "E", "components": {"FieldKinds": {"turn": [0, 0, 0, 0]}}}]})"}});
  ASSERT_TRUE(test_support::LoadNow(engine_, files, "N"));
  // 3.0 is a whole number even when written with a point, so an int field takes it.
  EXPECT_EQ(ComponentAt<FieldKinds>(engine_, "A")->count, 3);
  EXPECT_EQ(ComponentAt<FieldKinds>(engine_, "A")->speed, 2.0f);
  // 3000000000 is above the int limit of 2147483647. It must be refused, not wrapped to
  // -1294967296, and 1e300 must not become an infinite float.
  EXPECT_EQ(ComponentAt<FieldKinds>(engine_, "B")->count, 7);
  EXPECT_EQ(ComponentAt<FieldKinds>(engine_, "B")->speed, 1.5f);
  // The lowest int is still in range; a check that negates the number first would overflow on it.
  EXPECT_EQ(ComponentAt<FieldKinds>(engine_, "C")->count, -2147483648);
  EXPECT_EQ(ComponentAt<FieldKinds>(engine_, "C")->colour, glm::vec4(0.5f, 0.25f, 1, 0));
  glm::quat turn = ComponentAt<FieldKinds>(engine_, "D")->turn;
  // [0, 0, 2, 2] has length of about 2.828, and 2 / 2.828 is about 0.7071.
  EXPECT_NEAR(turn.z, 0.70710677f, 1e-6f) << "a hand-written quaternion is made unit length";
  EXPECT_NEAR(turn.w, 0.70710677f, 1e-6f);
  // A length of zero cannot be divided out, so the identity is used; glm takes w first.
  EXPECT_EQ(ComponentAt<FieldKinds>(engine_, "E")->turn, glm::quat(1, 0, 0, 0)) << "a zero quaternion is no rotation";
  // The total is exact, so a value that is wrongly refused also shows here.
  EXPECT_EQ(log_.Count("warning:"), 3) << log_.text();
}

}  // namespace
