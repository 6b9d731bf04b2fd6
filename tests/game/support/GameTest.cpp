/*
 * Sets up an engine for each game test with scenes read from fixture files, and gives tests the
 * means to load, search, spawn and listen. Scene names go through a shared map: MapScene and
 * LoadScene write it, and the scene source reads it when a load is prepared, so a name has to be
 * mapped before its load. The silent audio backend records effects, and a stored position in that
 * record separates what a test has already dealt with.
 */
#include "GameTest.h"

#include "engine/EngineComponents.h"
#include "engine/data/Prefab.h"
#include "engine/nav/NavMesh.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/res/AssetLocator.h"
#include "engine/res/Resources.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/RegisterGameComponents.h"

namespace game::testing {
namespace {

std::shared_ptr<const engine::AssetLocator> TestAssets() {
  return engine::AssetLocator::FromFolders(
      {PRICKLY_TEST_FIXTURES "/game", PRICKLY_GENERATED_ASSETS, PRICKLY_SOURCE_ASSETS});
}

std::vector<std::string> GameSceneList() {
  std::vector<std::string> names{"Loading"};
  for (int level = 1; level <= 36; ++level) names.push_back(std::to_string(level));
  for (const char* home : {"HomeOne", "HomeOne 1", "HomeTwo", "HomeTwo 1"}) names.emplace_back(home);
  return names;
}

// Every scene name reads the fixture file mapped to it ("Level" unless told otherwise).
class MappedSceneSource final : public engine::SceneSource {
 public:
  MappedSceneSource(std::shared_ptr<const engine::AssetLocator> files,
                    std::shared_ptr<std::map<std::string, std::string>> map)
      : inner_(std::move(files)), map_(std::move(map)) {}
  // Using find leaves the map unchanged for an unknown name, which then reads Level.
  std::unique_ptr<engine::PreparedScene> Prepare(const std::string& sceneName, std::string& error) override {
    auto it = map_->find(sceneName);
    return inner_.Prepare(it != map_->end() ? it->second : "Level", error);
  }

 private:
  engine::JsonSceneSource inner_;
  std::shared_ptr<std::map<std::string, std::string>> map_;
};

}  // namespace

void GameTest::SetUp() {
  // The static makes registration run once per process, however many tests use the fixture.
  static const bool registered = [] {
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    return true;
  }();
  (void)registered;
  // A fixed seed makes the random draws repeat from run to run.
  engine::Random::InitState(1);
  engine::Time::SetTimeScale(1);
  auto assets = TestAssets();
  engine.Get<engine::Resources>().SetLocator(assets);
  // Present before the first scene activates, so that every level bakes its navigation mesh.
  engine.Get<engine::NavMesh>();
  for (const char* home : {"HomeOne", "HomeOne 1", "HomeTwo", "HomeTwo 1"}) (*files_)[home] = "Empty";
  engine.scenes().SetBuildList(GameSceneList());
  engine.scenes().SetSource(std::make_shared<MappedSceneSource>(assets, files_));
}

void GameTest::TearDown() { engine::Time::SetTimeScale(1); }

void GameTest::MapScene(const std::string& sceneName, const std::string& file) { (*files_)[sceneName] = file; }

bool GameTest::LoadScene(const std::string& sceneName, const std::string& file) {
  MapScene(sceneName, file);
  auto op = engine.scenes().LoadScene(sceneName);
  // One frame has to be enough for the load; a false result means it failed or is still under way.
  engine.Frame(1.0 / 60);
  return op->isDone() && !op->failed();
}

engine::GameObject* GameTest::At(const std::string& path) {
  size_t slash = path.find('/');
  std::string root = path.substr(0, slash);
  for (auto& r : engine.scenes().activeScene().roots())
    if (r->name == root) return slash == std::string::npos ? r.get() : r->FindChild(path.substr(slash + 1));
  return nullptr;
}

engine::GameObject* GameTest::Spawn(const std::string& prefab, const glm::vec3& position) {
  auto loaded = engine::LoadPrefab(prefab);
  if (!loaded) return nullptr;
  // The glm constructor takes w first, so (1, 0, 0, 0) is no rotation.
  return engine::GameObject::Instantiate(loaded->root(), position, glm::quat(1, 0, 0, 0));
}

std::vector<std::string> GameTest::SoundsPlayed() {
  std::vector<std::string> names;
  const auto& effects = silentAudio().effectsPlayed();
  // Starts at the mark of the last ClearSounds and does not move it, so repeated calls return the
  // same sounds again. Sound/typing comes back as typing.
  for (size_t i = soundsSeen_; i < effects.size(); ++i) {
    const std::string& clip = effects[i].clip;
    names.push_back(clip.rfind("Sound/", 0) == 0 ? clip.substr(6) : clip);
  }
  return names;
}

// Moves the mark to the end; the backend's own record is left as it is.
void GameTest::ClearSounds() { soundsSeen_ = silentAudio().effectsPlayed().size(); }

}  // namespace game::testing
