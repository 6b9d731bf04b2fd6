/*
 * Checks how controller JSON becomes a controller, first with inline texts and then with the asset
 * files the game ships. The inline tests compare parsed fields and error messages. The
 * shipped-file tests look for known clips, parameters and event functions, so a renamed asset
 * entry fails here. The last tests run controllers through a live engine, covering playback,
 * caching within a scene and release when the scene changes.
 */
#include <fstream>
#include <set>

#include "tests/engine/scene/EmptySceneSource.h"
#include "AnimationTestFixture.h"

namespace engine::testing {
namespace {

// Returns an empty string when the controller reads, so a row that wrongly succeeds fails the
// search for its expected message. Text that is not valid JSON throws in the parse instead of
// coming back as an error.
std::string ErrorOf(const std::string& text) {
  std::string error;
  auto controller = AnimatorControllerReader::Read(nlohmann::json::parse(text), error);
  return controller ? "" : error;
}

TEST(AnimatorControllerReader, ReadsParametersStatesAndTransitions) {
  std::string error;
  // The entry names the second state and the transitions mix "any" with named states, so the
  // checks below can tell name lookup from plain file order.
  auto c = AnimatorControllerReader::Read(nlohmann::json::parse(R"({
    "parameters": [{"name": "isWalk", "type": "bool", "default": true}, {"name": "Start", "type": "trigger"}],
    "clips": "Models/Enemy",
    "entry": "walk",
    "states": [{"name": "idle", "clip": "idle", "loop": true},
               {"name": "walk", "clip": "walk", "speed": 1.5, "events": [{"time": 0.2, "function": "Step"}]}],
    "transitions": [{"from": "any", "to": "idle", "conditions": [{"parameter": "Start"}], "duration": 0.25},
                    {"from": "idle", "to": "walk", "exitTime": 0.5,
                     "conditions": [{"parameter": "isWalk", "equals": false}]}]
  })"), error);
  ASSERT_NE(c, nullptr) << error;
  EXPECT_TRUE(c->parameters[0].defaultValue);
  EXPECT_EQ(c->parameters[1].type, AnimatorParameterType::Trigger);
  EXPECT_EQ(c->clipsPath, "Models/Enemy");
  // Names are resolved to indices into states: "walk" is the second state, hence 1.
  EXPECT_EQ(c->entry, 1);
  EXPECT_TRUE(c->states[0].loop);
  EXPECT_FALSE(c->states[1].loop) << "states play once unless they loop";
  EXPECT_FLOAT_EQ(c->states[1].speed, 1.5f);
  ASSERT_EQ(c->states[1].events.size(), 1u);
  EXPECT_EQ(c->states[1].events[0].function, "Step");
  ASSERT_EQ(c->transitions.size(), 2u);
  // "any" is no real state, so it resolves to a reserved value in place of an index.
  EXPECT_EQ(c->transitions[0].from, AnimatorTransition::kAnyState);
  EXPECT_FLOAT_EQ(c->transitions[0].duration, 0.25f);
  // A missing exit time stays distinct from an exit time of 0, which is why the field is optional.
  EXPECT_FALSE(c->transitions[0].exitTime.has_value());
  EXPECT_EQ(c->transitions[1].from, 0);
  EXPECT_EQ(c->transitions[1].to, 1);
  EXPECT_FLOAT_EQ(*c->transitions[1].exitTime, 0.5f);
  EXPECT_FALSE(c->transitions[1].conditions[0].equals);
}

TEST(AnimatorControllerReader, SaysWhereAControllerIsWrong) {
  struct Row {
    const char* controller;
    const char* expected;
  };
  // Each row breaks one rule in an otherwise small controller. The expected text starts with the
  // path to the offending item, with zero-based indices: a duplicate name in the second state is
  // reported at states[1].
  const Row rows[] = {
      {R"({"states": []})", "states: a controller needs at least one state"},
      {R"({"states": [{"name": "a"}], "entry": "b"})", "entry: no state \"b\""},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", "states[1]: a second state named \"a\""},
      {R"({"states": [{"name": "any"}]})", "states[0].name: \"any\" stands for every state"},
      {R"({"states": [{"name": "a", "loops": true}]})", "states[0]: unknown key \"loops\""},
      {R"({"states": [{"name": "a", "speed": -1}]})", "states[0].speed: a speed cannot be negative"},
      {R"({"states": [{"name": "a", "events": [{"time": 0.1}]}]})", "states[0].events[0]: missing \"function\""},
      {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a"}]})",
       "parameters[0].type: expected \"bool\" or \"trigger\""},
      {R"({"parameters": [{"name": "t", "type": "trigger", "default": true}], "states": [{"name": "a"}]})",
       "parameters[0].default: a trigger has no default"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "exitTime": 1}]})",
       "transitions[0].to: no state \"b\""},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]})",
       "transitions[0]: a transition needs conditions or an exit time"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p"}]}]})",
       "transitions[0].conditions[0].parameter: no parameter \"p\""},
      {R"({"parameters": [{"name": "b", "type": "bool"}], "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "b"}]}]})",
       "transitions[0].conditions[0]: a bool condition needs \"equals\""},
      {R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "t", "equals": false}]}]})",
       "conditions[0].equals: a trigger condition holds when the trigger is set"},
      {R"({"states": [{"name": "a"}], "clips": 3})", "clips: expected the resource path of a clip source"},
      {R"({"states": [{"name": "a"}], "clips": [{"name": "c", "channels": [{"property": "x"}]}]})",
       "clips[0].channels[0].property"},
  };
  for (const Row& row : rows) {
    std::string error = ErrorOf(row.controller);
    // Searching for a part of the message lets a row give only the piece that matters; the last
    // row, for example, checks just the location and leaves the wording open.
    EXPECT_NE(error.find(row.expected), std::string::npos) << row.controller << "\ngot: " << error;
  }
}

// The controllers the game ships: each reads, and states play the clips the model generator
// puts in every model (or clips the controller writes itself).
TEST(ShippedControllers, ReadAndUseTheClipsModelsHave) {
  // A state may name one of these clips, a clip its controller defines itself, or no clip. Adding
  // a clip to the models means adding it here before a shipped controller can use it.
  const std::set<std::string> modelClips{"idle", "walk", "attack", "hit", "win", "die"};
  std::filesystem::path folder = std::filesystem::path(PRICKLY_SOURCE_ASSETS) / "Animators";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string error;
    // The locator is rooted at the Animators folder itself, so the bare file name is the whole
    // path to read.
    auto file = AssetLocator::FromFolders({folder})->Read(entry.path().filename().string());
    ASSERT_TRUE(file) << entry.path();
    auto controller = AnimatorControllerReader::ReadFile(*file, error);
    ASSERT_NE(controller, nullptr) << error;
    for (const AnimatorState& state : controller->states) {
      // ownClips is tested before the lookup because a controller may have no clips of its own.
      bool own = controller->ownClips && controller->ownClips->Find(state.clip);
      EXPECT_TRUE(state.clip.empty() || own || modelClips.contains(state.clip))
          << entry.path().filename() << ": state " << state.name << " plays '" << state.clip << "'";
    }
    ++read;
  }
  // Without this count an empty folder would pass, since the loop would check nothing.
  EXPECT_GE(read, 3);
}

// One shipped controller with what must be found in it. The parameters are a minimum, while
// eventFunctions is the complete set over all states.
struct ShippedParameters {
  const char* controller;
  std::vector<std::string> parameters;
  std::vector<std::string> eventFunctions;
};

class ShippedController : public ::testing::TestWithParam<ShippedParameters> {};

TEST_P(ShippedController, HasTheParametersAndEventsTheGameUses) {
  std::string error;
  auto file = AssetLocator::FromFolders({PRICKLY_SOURCE_ASSETS})->Read(std::string("Animators/") + GetParam().controller);
  ASSERT_TRUE(file) << GetParam().controller;
  auto controller = AnimatorControllerReader::ReadFile(*file, error);
  ASSERT_NE(controller, nullptr) << error;
  // FindParameter gives an index, and a negative one means the name is absent. Extra parameters in
  // the file are not reported.
  for (const std::string& name : GetParam().parameters) EXPECT_GE(controller->FindParameter(name), 0) << name;
  std::set<std::string> functions;
  for (const AnimatorState& state : controller->states)
    for (const AnimationEvent& e : state.events) functions.insert(e.function);
  // Comparing sets ignores repeats and order but fails on missing and on additional functions. An
  // empty list, as for hero.json, therefore demands that no state has an event.
  EXPECT_EQ(functions, std::set<std::string>(GetParam().eventFunctions.begin(), GetParam().eventFunctions.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Animators, ShippedController,
    ::testing::Values(ShippedParameters{"hero.json", {"isWalk", "isHit", "isWin", "isDie", "isAttack"}, {}},
                      ShippedParameters{"enemy.json", {"isHit", "isPlayer"}, {"EnemyAttack", "EnemyAttackClose"}},
                      ShippedParameters{"transition.json", {"Start"}, {}}));

class ControllerFilesTest : public AnimationTest {};

TEST_F(ControllerFilesTest, TheShippedTransitionCoversTheScreenOnStart) {
  // Replaces the fixture's temporary folder with the real assets, and must happen before the
  // controller path is resolved.
  engine.Get<Resources>().SetLocator(AssetLocator::Default());
  GameObject* cover = GameObject::Create("Transition");
  auto* animator = cover->AddComponent<Animator>();
  animator->SetControllerPath("Animators/transition");
  Frames(5);
  // Before the trigger the cover is flattened to nothing in x and y, so it hides none of the
  // screen. The comparison is exact, as is the one for the full scale later.
  EXPECT_EQ(cover->transform().localScale, glm::vec3(0, 0, 1));
  animator->SetTrigger("Start");
  Frames(60);
  EXPECT_TRUE(animator->IsInState("cover"));
  EXPECT_EQ(cover->transform().localScale, glm::vec3(1));
  // The shipped controller has to play without a single logged message, not merely reach the right
  // state.
  EXPECT_TRUE(logged.empty()) << logged;
}

TEST_F(ControllerFilesTest, ControllersAreLoadedOnceASceneAndABrokenOneIsReportedOnce) {
  std::filesystem::create_directories(assets / "Animators");
  std::ofstream(assets / "Animators/good.json") << R"({"states": [{"name": "a"}]})";
  // This is valid JSON with a clip of the wrong type, so the failure comes from the controller
  // reader and not from the parser.
  std::ofstream(assets / "Animators/bad.json") << R"({"states": [{"name": "a", "clip": 4}]})";
  AnimationSystem& system = engine.Get<AnimationSystem>();
  auto first = system.LoadController("Animators/good");
  ASSERT_NE(first, nullptr);
  // Equal pointers show that the second load returned the cached controller instead of reading
  // another.
  EXPECT_EQ(system.LoadController("Animators/good"), first);
  EXPECT_EQ(system.LoadController("Animators/bad"), nullptr);
  EXPECT_EQ(system.LoadController("Animators/bad"), nullptr);
  // Two failed loads leave one message, so the failure is remembered as well as the successes.
  EXPECT_EQ(Occurrences("bad.json"), 1u) << logged;
  EXPECT_NE(logged.find("states[0].clip: expected a string"), std::string::npos) << logged;

  engine.scenes().SetBuildList({"Loading", "1"});
  engine.scenes().SetSource(std::make_shared<EmptySceneSource>());
  engine.scenes().LoadScene("1");
  // The requested scene change is given a frame to take effect before the cache is examined.
  Frames(1);
  // The test's own reference would keep the controller alive. Dropping it leaves the weak pointer
  // to show whether the system still holds one.
  std::weak_ptr<const AnimatorController> old = first;
  first.reset();
  EXPECT_TRUE(old.expired()) << "the scene's controllers are let go with it";
  EXPECT_NE(system.LoadController("Animators/good"), nullptr);
  EXPECT_EQ(system.LoadController("Animators/bad"), nullptr);
  EXPECT_EQ(Occurrences("bad.json"), 2u) << "reported again in the new scene";
}

}  // namespace
}  // namespace engine::testing
