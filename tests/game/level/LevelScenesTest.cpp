// The shipped levels 1-4: each loads with the whole level prefab in place, its quest panel holds
// its three tasks, and the goal can be walked to (in the boss level only once the gate opens).
#include <string>
#include <vector>

#include "LevelTest.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/RectTransform.h"

namespace game::testing {
namespace {

// Objects the level code finds by name or path under the level prefab.
const std::vector<std::string> kPrefabPaths = {
    "Level/Objects/Canvas/Time/time",         "Level/Objects/Canvas/Set Up",
    "Level/Objects/Canvas/SetUpPanel/Card/Music", "Level/Objects/Canvas/SetUpPanel/Card/Sound",
    "Level/Objects/Canvas/Help",              "Level/Objects/Canvas/Image",
    "Level/Objects/Canvas/Quest/Scroll/Content", "Level/Objects/Canvas/QuestClosed",
    "Level/Objects/Canvas/WinPanel/Victory/Restart", "Level/Objects/Canvas/WinPanel/Victory/Next",
    "Level/Objects/Canvas/WinPanel/Victory/Home/Hint", "Level/Objects/Canvas/LosePanel/Victory/Restart",
    "Level/Objects/Canvas/GetPanel/Skin",     "Level/Objects/Canvas/ForwardRocker/Core",
    "Level/Objects/Canvas/TouchArea",         "Level/Objects/Canvas/CameraArea",
    "Level/Objects/Canvas/Attack/Cooldown",   "Level/Objects/Canvas/ShieldButton",
    "Level/Objects/Hero/HealthBar",
    "Level/CameraRig",                "Level/Audio/Music",
    "Level/Audio/Sound",                      "Level/StoryPanel/StoryCanvas/PlotPanel",
    "Level/StoryPanel/HelpCanvas/HelpPanel",  "Level/Objects/Canvas/TutorialHints",
};

// What one level should hold. The tasks stand in the order of the quest rows. A gated level is one
// whose goal cannot be reached at the start, and it is also expected to be the boss level.
struct LevelCase {
  const char* scene;
  std::vector<std::string> tasks;
  bool gated;
};

// The task texts double as row names: the test derives each task's kind from them, so they have to
// be spelled in a form KindOfRow understands.
const std::vector<LevelCase> kLevels = {
    {"1", {"beat 2 enemies", "find 2 hearts", "clear in 180s"}, false},
    {"2", {"beat 2 enemies", "find 2 hearts", "clear in 300s"}, false},
    {"3", {"beat 2 enemies", "find 2 hearts", "clear in 300s"}, false},
    {"4", {"defeat a boss", "find 2 hearts", "clear in 600s"}, true},
};

class LevelScenesTest : public LevelTest {
 protected:
  // A path that stops short (at the nearest reachable point) does not count.
  bool PathReachesGoal() {
    glm::vec3 from = hero().transform().position();
    glm::vec3 to = At("Goal")->transform().position();
    std::vector<glm::vec3> path = engine.Get<engine::NavMesh>().FindPath(from, to);
    if (path.empty()) return false;
    // Only the distance on the ground counts. The goal's height is left out, since a path runs
    // along the walkable surface.
    glm::vec2 end(path.back().x - to.x, path.back().z - to.z);
    return glm::length(end) < kGoalReach;
  }
  // How far from the goal a path may end and still count. An end 3 off in x and 2 in z is about
  // 3.6 away and passes; 3 and 3 is about 4.2 and fails.
  static constexpr float kGoalReach = 4.0f;
};

TEST_F(LevelScenesTest, EveryLevelHoldsThePrefabItsTasksAndAWayToTheGoal) {
  for (const LevelCase& c : kLevels) {
    SCOPED_TRACE(std::string("level ") + c.scene);
    // The second argument loads the level's own file instead of the shared fixture.
    Play(c.scene, c.scene);
    for (const std::string& path : kPrefabPaths) EXPECT_NE(At(path), nullptr) << path;
    engine::GameObject* rows = At("Level/Objects/Canvas/Quest/Scroll/Content");
    ASSERT_NE(rows, nullptr);
    // Stops the test on a wrong count, because the loop below uses the same index for rows and
    // tasks.
    ASSERT_EQ(rows->childCount(), c.tasks.size());
    // Rows are named after their prefab with "(Clone)" added, so the suffix is put on the expected
    // name too and the kinds are compared.
    for (size_t i = 0; i < c.tasks.size(); ++i) EXPECT_EQ(CurrentQuest::KindOfRow(rows->child(i)->name), CurrentQuest::KindOfRow(c.tasks[i] + "(Clone)"));
    EXPECT_EQ(quest().isBoss, c.gated);
    ASSERT_NE(At("Goal"), nullptr);
    EXPECT_TRUE(At("Goal")->CompareTag("Water"));
    // Comes before the path check: without a baked mesh a missing path would look just like a
    // closed gate.
    ASSERT_TRUE(engine.Get<engine::NavMesh>().isBaked());
    // Works both ways, so a boss level whose gate is open from the start fails as well.
    EXPECT_EQ(PathReachesGoal(), !c.gated) << "a gated goal is out of reach, any other in reach";
  }
}

TEST_F(LevelScenesTest, QuestRowsStackFromTheTopWithoutOverlapping) {
  Play("1", "1");
  engine::GameObject* rows = At("Level/Objects/Canvas/Quest/Scroll/Content");
  ASSERT_EQ(rows->childCount(), 3u);
  for (size_t i = 1; i < rows->childCount(); ++i) {
    auto* above = rows->child(i - 1)->GetComponent<engine::RectTransform>();
    auto* below = rows->child(i)->GetComponent<engine::RectTransform>();
    // The distance between two centres must equal half of each height, so rows touch without
    // overlap or gap. Two rows 60 high would lie 60 apart.
    EXPECT_FLOAT_EQ(above->anchoredPosition.y - below->anchoredPosition.y, below->sizeDelta.y / 2 + above->sizeDelta.y / 2);
  }
}

}  // namespace
}  // namespace game::testing
