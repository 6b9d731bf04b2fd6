#pragma once
// What a loaded level scene holds that its quest tasks and its way to the goal depend on, and the
// checks over them. LevelInspector gathers the facts; Faults() judges them.
#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

struct LevelFacts {
  bool hasGoal = false;
  bool hasHero = false;
  bool navBaked = false;
  int bosses = 0;
  int bossesReachable = 0;
  int bossesWithoutGate = 0;
  int enemiesReachable = 0;
  int heartsReachable = 0;
  // The walk from the hero to the goal with every gate open; empty when there is none.
  std::optional<float> goalWalk;
  // The level's task prefabs, and which of them could not be loaded or are of no known kind.
  std::vector<std::string> tasks;
  std::vector<std::string> missingTasks;
  std::vector<std::string> unknownTasks;
  // Kinds by name ("beat 2 enemies", ...), one entry per task that loaded.
  std::vector<std::string> taskKinds;
  std::vector<int> timeLimits;  // seconds, one per time task
  int taskLines = 0;            // the win panel's task lines and stars: the fewer of the two
};

class LevelJudge {
 public:
  static constexpr int kTasksPerLevel = 3;
  // Walking the way to the goal may take this share of a time task's limit; the rest is for
  // fighting, picking up the hearts and the detours a player makes.
  static constexpr float kWalkShareOfTimeLimit = 0.5f;

  static std::vector<std::string> Faults(const LevelFacts& facts, float walkSpeed);
};

}  // namespace levelcheck
