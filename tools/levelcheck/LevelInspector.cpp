/*
 * Loads a scene into a running engine, measures what the hero can reach in it and hands the
 * collected facts to the judge. The walks are measured in two stages: enemies and bosses on the
 * mesh as the scene loaded it, then hearts and the goal on a mesh baked again after the boss gates
 * were opened. The engine is kept between scenes, while the asset locator and the scene source are
 * replaced for each one. Quest tasks are gathered even when there is no hero or mesh to measure
 * with.
 */
#include "LevelInspector.h"

#include <algorithm>

#include "LevelFacts.h"
#include "NavReach.h"
#include "engine/EngineComponents.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/data/Prefab.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/res/AssetLocator.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterGameComponents.h"
#include "game/level/CurrentQuest.h"
#include "game/level/Enemy.h"
#include "game/level/EnemyControl.h"
#include "game/level/PlayerControl.h"

namespace levelcheck {
namespace {

using Kind = game::CurrentQuest::Kind;

// Component types are registered before the engine is created, and so before any scene that uses
// them is loaded.
std::unique_ptr<engine::Engine> StartEngine() {
  engine::RegisterEngineComponents();
  game::RegisterGameComponents();
  return std::make_unique<engine::Engine>();
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Enemies: return "beat 2 enemies";
    case Kind::Hearts: return "find 2 hearts";
    case Kind::Boss: return "defeat a boss";
    case Kind::Time180: return "clear in 180s";
    case Kind::Time300: return "clear in 300s";
    case Kind::Time600: return "clear in 600s";
    default: return "";
  }
}

// 0 means that the kind has no time limit.
int TimeLimit(Kind kind) {
  switch (kind) {
    case Kind::Time180: return 180;
    case Kind::Time300: return 300;
    case Kind::Time600: return 600;
    default: return 0;
  }
}

void GatherTasks(LevelFacts& facts) {
  game::CurrentQuest* quest = game::CurrentQuest::_currentQuest.get();
  // Without a quest the task list stays empty, which the judge reports as 0 quest tasks.
  if (!quest) return;
  facts.tasks = quest->task;
  facts.taskLines = static_cast<int>(std::min(quest->text.size(), quest->star.size()));
  for (const std::string& path : quest->task) {
    std::shared_ptr<const engine::Prefab> prefab = engine::LoadPrefab(path);
    if (!prefab) {
      facts.missingTasks.push_back(path);
      continue;
    }
    // The quest panel knows a row by its copy's name, the template's name and a 7-letter suffix.
    const Kind kind = game::CurrentQuest::KindOfRow(prefab->root().name + "(Clone)");
    if (kind == Kind::Unknown) facts.unknownTasks.push_back(path);
    else facts.taskKinds.push_back(KindName(kind));
    // A limit of 0 is skipped, so timeLimits has entries for time tasks only and its size is their
    // number.
    if (int limit = TimeLimit(kind)) facts.timeLimits.push_back(limit);
  }
}

// Takes the first settings found in the order of the roots, or default parameters when the scene
// has none.
engine::NavBakeParams SceneNavParams(engine::Scene& scene) {
  for (auto& root : scene.roots())
    if (auto* settings = root->GetComponentInChildren<engine::NavMeshSettings>(true)) return settings->params;
  return {};
}

// Counts enemies and bosses the hero can walk to, and opens every boss's gate as its death would.
void GatherEnemies(LevelFacts& facts, const NavReach& reach, const glm::vec3& start) {
  for (engine::GameObject* body : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    // Opening a gate in this loop does not change the mesh, so the order of the bodies does not
    // affect who is reachable.
    const bool reachable = reach.Reachable(start, body->transform().position());
    // The two components are tested separately: a body with only EnemyControl is no boss, and one
    // with both counts as an enemy and as a boss.
    if (body->GetComponent<game::EnemyControl>()) facts.enemiesReachable += reachable ? 1 : 0;
    game::Enemy* boss = body->GetComponent<game::Enemy>();
    if (!boss) continue;
    ++facts.bosses;
    facts.bossesReachable += reachable ? 1 : 0;
    // A boss without water, or whose water has no box collider, has no gate to open and is counted
    // as such.
    engine::BoxCollider* gate = boss->water ? boss->water->GetComponent<engine::BoxCollider>() : nullptr;
    if (gate) gate->isTrigger = true;
    else ++facts.bossesWithoutGate;
  }
}

}  // namespace

LevelInspector::LevelInspector(std::vector<std::filesystem::path> roots)
    : engine_(StartEngine()), roots_(std::move(roots)) {}

// Defined here because the header only declares Engine, and unique_ptr needs the full type to
// delete it.
LevelInspector::~LevelInspector() = default;

std::vector<std::string> LevelInspector::Inspect(const std::string& sceneName) {
  auto locator = engine::AssetLocator::FromFolders(roots_);
  engine_->Get<engine::Resources>().SetLocator(locator);
  auto& scenes = engine_->scenes();
  scenes.SetBuildList({sceneName});
  scenes.SetSource(std::make_shared<engine::JsonSceneSource>(locator));
  auto load = scenes.LoadScene(sceneName);
  // The load gets one frame to finish; a scene that is not done by then is reported as not
  // loadable.
  engine_->RunFrames(1);
  if (!load->isDone() || load->failed()) return {"the scene cannot be loaded"};

  LevelFacts facts;
  engine::NavMesh& nav = engine_->Get<engine::NavMesh>();
  // Holds a reference to the mesh and asks for its query at each call, so the same object also
  // answers for the mesh baked again below.
  const NavReach reach(nav);
  engine::GameObject* goal = engine::GameObject::FindWithTag("Water");
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  facts.hasGoal = goal != nullptr;
  facts.hasHero = hero != nullptr;
  facts.navBaked = nav.isBaked();
  GatherTasks(facts);
  // Without a hero or a mesh nothing can be measured: the counts stay 0, bosses included, and
  // goalWalk stays empty.
  if (hero && facts.navBaked) {
    const glm::vec3 start = hero->transform().position();
    GatherEnemies(facts, reach, start);
    // Must follow GatherEnemies, which turns the gates into triggers; baked earlier, the mesh
    // would still have them closed and a goal behind one would seem out of reach.
    nav.BakeFromScene(SceneNavParams(scenes.activeScene()));
    for (engine::GameObject* heart : engine::GameObject::FindGameObjectsWithTag("Heart"))
      facts.heartsReachable += reach.Reachable(start, heart->transform().position()) ? 1 : 0;
    if (goal) facts.goalWalk = reach.WalkLength(start, goal->transform().position());
  }
  return LevelJudge::Faults(facts, game::PlayerControl::kWalkSpeed);
}

}  // namespace levelcheck
