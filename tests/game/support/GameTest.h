#pragma once
// A fresh engine for each game test, with the game's components registered, the test fixtures
// (tests/fixtures/game) in front of the game's assets, and a scene list like the game's. Every
// scene name loads one of the fixture files, so a test can play "level 13" from the same small
// level file; the home scenes load an empty one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game::testing {

class GameTest : public ::testing::Test {
 protected:
  engine::Engine engine;

  void SetUp() override;
  void TearDown() override;

  // Loads the fixture scene `file` under the name `sceneName` and runs its first frame.
  bool LoadScene(const std::string& sceneName, const std::string& file = "Level");
  // Which fixture file a scene name loads from now on.
  void MapScene(const std::string& sceneName, const std::string& file);

  void Frames(int count, double seconds = 1.0 / 60.0) { engine.RunFrames(count, seconds); }
  void RunFor(double seconds, double frameSeconds = 1.0 / 60.0) { engine.RunFor(seconds, frameSeconds); }

  engine::SaveStore& save() { return engine::Save(); }
  const std::string& activeSceneName() { return engine.scenes().activeScene().name(); }
  // "Root/Child" in the active scene, inactive objects included.
  engine::GameObject* At(const std::string& path);
  template <class T>
  T* ComponentAt(const std::string& path) {
    engine::GameObject* object = At(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // A copy of the fixture prefab at `position`, live in the active scene.
  engine::GameObject* Spawn(const std::string& prefab, const glm::vec3& position);

  // The effects played so far, by name ("key" for "Sound/key"), oldest first; ClearSounds forgets
  // them.
  std::vector<std::string> SoundsPlayed();
  void ClearSounds();
  engine::NullAudioBackend& silentAudio() { return *engine.Get<engine::AudioSystem>().silentBackend(); }

 private:
  std::shared_ptr<std::map<std::string, std::string>> files_ = std::make_shared<std::map<std::string, std::string>>();
  size_t soundsSeen_ = 0;
};

}  // namespace game::testing
