/*
 * Turns the facts of one level into fault sentences, first about the way to the goal and then
 * about the quest tasks. Each check stands by itself and appends to one shared list, so a level
 * gets all its faults in one run and one cause can show up in several sentences. Nothing is loaded
 * or measured here; the result depends only on the facts and the walking speed.
 */
#include <algorithm>
#include <cmath>

#include "LevelFacts.h"

namespace levelcheck {
namespace {

bool Has(const std::vector<std::string>& kinds, const std::string& kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

void JudgeWay(const LevelFacts& f, std::vector<std::string>& faults) {
  if (!f.hasGoal) faults.push_back("no goal: no object is tagged \"Water\"");
  if (!f.hasHero) faults.push_back("no hero: no object is tagged \"Player\"");
  if (!f.navBaked) faults.push_back("the navigation mesh did not bake (no solid ground?)");
  // Reported only when goal, hero and mesh are all there, since a missing one has its own sentence
  // above and makes the walk impossible anyway.
  if (f.hasGoal && f.hasHero && f.navBaked && !f.goalWalk)
    faults.push_back("the goal cannot be reached from the hero's start on the navigation mesh (gates counted open)");
  // Both counts are 0 when nothing could be measured, so this stays silent then.
  if (f.bossesReachable < f.bosses)
    faults.push_back(std::to_string(f.bosses - f.bossesReachable) + " boss(es) cannot be reached from the hero's start");
  if (f.bossesWithoutGate > 0)
    faults.push_back(std::to_string(f.bossesWithoutGate) + " boss(es) open no gate: `water` names no object with a box collider");
}

void JudgeTasks(const LevelFacts& f, float walkSpeed, std::vector<std::string>& faults) {
  for (const std::string& task : f.missingTasks) faults.push_back("task \"" + task + "\" is no prefab");
  for (const std::string& task : f.unknownTasks) faults.push_back("task \"" + task + "\" is of no kind the quest panel knows");
  if (static_cast<int>(f.tasks.size()) != LevelJudge::kTasksPerLevel)
    faults.push_back("has " + std::to_string(f.tasks.size()) + " quest tasks, not " + std::to_string(LevelJudge::kTasksPerLevel));
  // Each task needs a line and a star on the win panel: 3 tasks with 3 lines but 2 stars give
  // taskLines 2 and a fault.
  if (f.taskLines < static_cast<int>(f.tasks.size()))
    faults.push_back("the win panel has lines and stars for " + std::to_string(f.taskLines) + " tasks only");
  // The kind strings in this function must equal those KindName returns in LevelInspector.cpp.
  const bool bossTask = Has(f.taskKinds, "defeat a boss");
  // Counts reachable bosses, so a level whose only boss is cut off gets this fault as well as the
  // one from JudgeWay.
  if (bossTask && f.bossesReachable == 0) faults.push_back("task \"defeat a boss\" without a boss to defeat");
  if (bossTask && Has(f.taskKinds, "beat 2 enemies"))
    faults.push_back("task \"beat 2 enemies\" can never be earned beside \"defeat a boss\" (enemies do not count then)");
  if (Has(f.taskKinds, "beat 2 enemies") && f.enemiesReachable < 2)
    faults.push_back("task \"beat 2 enemies\" with only " + std::to_string(f.enemiesReachable) + " enemies within reach");
  if (Has(f.taskKinds, "find 2 hearts") && f.heartsReachable < 2)
    faults.push_back("task \"find 2 hearts\" with only " + std::to_string(f.heartsReachable) + " hearts within reach");
  if (f.timeLimits.size() != 1) faults.push_back("has " + std::to_string(f.timeLimits.size()) + " time tasks, not 1");
  for (int limit : f.timeLimits) {
    // With no walk to measure there is nothing to compare with the limit.
    if (!f.goalWalk) continue;
    // Rounded up to whole seconds, and walkSpeed must be above 0. At 4 units/s a walk of 360 units
    // takes 90 s, which just fits half of a 180 s limit; 362 units take 90.5 s, count as 91 and
    // are a fault.
    const int walkSeconds = static_cast<int>(std::ceil(*f.goalWalk / walkSpeed));
    if (walkSeconds > limit * LevelJudge::kWalkShareOfTimeLimit)
      faults.push_back("time task of " + std::to_string(limit) + " s cannot be earned: the way to the goal alone takes " +
                       std::to_string(walkSeconds) + " s at " + std::to_string(static_cast<int>(walkSpeed)) +
                       " units/s, more than half the limit");
  }
}

}  // namespace

std::vector<std::string> LevelJudge::Faults(const LevelFacts& facts, float walkSpeed) {
  std::vector<std::string> faults;
  JudgeWay(facts, faults);
  JudgeTasks(facts, walkSpeed, faults);
  return faults;
}

}  // namespace levelcheck
