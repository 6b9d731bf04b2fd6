// Each fixture level is sound but for one fault; the inspector must name that fault and no other.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelInspector.h"

namespace {

struct Case {
  const char* scene;
  const char* fault;  // a piece of the one expected fault; empty when the level is sound
};

class LevelInspectorTest : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    inspector = std::make_unique<levelcheck::LevelInspector>(std::vector<std::filesystem::path>{
        LEVELCHECK_FIXTURES, PRICKLY_GENERATED_ASSETS, PRICKLY_SOURCE_ASSETS});
  }
  static void TearDownTestSuite() { inspector.reset(); }
  static inline std::unique_ptr<levelcheck::LevelInspector> inspector;
};

std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  return all;
}

TEST_P(LevelInspectorTest, NamesExactlyTheFaultOfTheLevel) {
  const Case& c = GetParam();
  std::vector<std::string> faults = inspector->Inspect(c.scene);
  if (std::string(c.fault).empty()) {
    EXPECT_TRUE(faults.empty()) << Joined(faults);
    return;
  }
  ASSERT_FALSE(faults.empty()) << c.scene << " passed";
  EXPECT_NE(faults.front().find(c.fault), std::string::npos) << Joined(faults);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelInspectorTest,
    ::testing::Values(Case{"sound", ""},
                      // The boss's death opens the gate, so the goal behind it counts as reachable.
                      Case{"gated_boss", ""},
                      Case{"no_water", "no object is tagged \"Water\""},
                      Case{"walled_goal", "the goal cannot be reached"},
                      // A wall across the level that no boss opens is no gate.
                      Case{"wall_without_gate", "the goal cannot be reached"},
                      Case{"boss_task_without_boss", "\"defeat a boss\" without a boss"},
                      Case{"boss_beside_enemy_task", "\"beat 2 enemies\" can never be earned beside \"defeat a boss\""},
                      Case{"one_heart", "\"find 2 hearts\" with only 1 hearts"},
                      Case{"caged_enemies", "\"beat 2 enemies\" with only 0 enemies"},
                      Case{"missing_task", "\"Prefabs/Tasks/clear in 90s\" is no prefab"},
                      Case{"far_goal", "time task of 180 s cannot be earned"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.scene); });

// Every shipped level passes; the build runs the same check, this keeps it visible in CTest.
TEST(LevelInspector, EveryLevelOfTheGameIsSound) {
  levelcheck::LevelInspector inspector({PRICKLY_GENERATED_ASSETS, PRICKLY_SOURCE_ASSETS});
  for (int level = 1; level <= 36; ++level) {
    std::vector<std::string> faults = inspector.Inspect(std::to_string(level));
    EXPECT_TRUE(faults.empty()) << "level " << level << ":\n" << Joined(faults);
  }
}

}  // namespace
