#pragma once
// A fresh engine with the game's components, scene files and scripts stated by the test on top of
// the game's real assets, the saved story stage, and a player's fingers: taps on the screen or on
// an object's rectangle, through the input layer. Frames are 0.01 s of virtual time so that the
// 0.05 s steps of the typing fall on exact frames.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/support/MemoryAssetSource.h"
#include "DialogueOnScreen.h"
#include "engine/EngineComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/input/Input.h"
#include "engine/res/FolderAssetSource.h"
#include "engine/res/Resources.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterGameComponents.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"

namespace story_test {

inline constexpr double kFrameSeconds = 0.01;

class StoryTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  std::map<std::string, std::string> files;

  void SetUp() override {
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
  }

  // Files the test adds over the real assets ("scenes/1.json", "Texts/Test_en.txt").
  void AddFile(const std::string& path, const std::string& text) { files[path] = text; }

  // The long-lived services a level finds when it opens: the data manager (with the language
  // flag) and the sound manager, both kept across scene loads.
  void StartServices(bool chinese = false) {
    engine::GameObject* data = engine::GameObject::Create("Data");
    auto* manager = data->AddComponent<game::DataManager>();
    engine::GameObject* sound = engine::GameObject::Create("Sound");
    auto* source = sound->AddComponent<engine::AudioSource>();
    sound->AddComponent<game::AudioManager>()->SoundPlayer = source;
    engine::GameObject::DontDestroyOnLoad(sound);
    Frames(1);
    manager->languageIsChinese = chinese;
  }

  void SetStage(int stage) { engine::Save().SetInt(game::keys::kStoryStage, stage); }

  // Loads scenes/<name>.json and runs its first frame.
  void Load(const std::string& name) {
    auto roots = std::vector<std::shared_ptr<const engine::AssetSource>>{
        std::make_shared<test_support::MemoryAssetSource>(files),
        std::make_shared<engine::FolderAssetSource>(PRICKLY_GENERATED_ASSETS),
        std::make_shared<engine::FolderAssetSource>(PRICKLY_SOURCE_ASSETS)};
    auto locator = std::make_shared<engine::AssetLocator>(roots);
    engine.Get<engine::Resources>().SetLocator(locator);
    auto& scenes = engine.scenes();
    scenes.SetBuildList({name});
    scenes.SetSource(std::make_shared<engine::JsonSceneSource>(locator));
    auto op = scenes.LoadScene(name);
    Frames(1);
    ASSERT_TRUE(op->isDone() && !op->failed()) << "scene " << name;
  }

  void Frames(int n) { engine.RunFrames(n, kFrameSeconds); }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrameSeconds + 0.5)); }

  // "Root/Child/Leaf" in the active scene, inactive objects included.
  engine::GameObject* At(const std::string& path) {
    size_t slash = path.find('/');
    std::string root = path.substr(0, slash);
    for (auto& r : engine.scenes().activeScene().roots())
      if (r->name == root) return slash == std::string::npos ? r.get() : r->FindChild(path.substr(slash + 1));
    ADD_FAILURE() << "no object " << path;
    return nullptr;
  }
  template <class T>
  T* Get(const std::string& path) {
    engine::GameObject* o = At(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // Presses and releases within one frame, as a quick tap does: the press lands in this frame.
  void TapAt(glm::vec2 screen, int pointer = 0) {
    auto& input = engine.Get<engine::Input>();
    input.QueuePointer({engine::PointerPhase::Down, pointer, screen, nullptr});
    input.QueuePointer({engine::PointerPhase::Up, pointer, screen, nullptr});
  }
  void TapScreen() { TapAt({960, 300}); }
  void TapOn(engine::GameObject* object) {
    ASSERT_TRUE(object);
    engine.Get<engine::EventSystem>().EnsureLayout();
    TapAt(object->GetComponent<engine::RectTransform>()->ScreenCenter());
  }

  // A level scene as the level prefab holds the story: the level's own objects ("Level") with
  // its HUD ("Canvas": the level controller, the help button, the win panel and the tutorial
  // hints), the hero and the goal, and the story panel wired to them.
  void AddLevelScene(const std::string& name) {
    AddFile("scenes/" + name + ".json", R"({"objects": [
      {"name": "Level", "children": [
        {"name": "Canvas", "components": {"RectTransform": {}, "Canvas": {},
                                          "UIControl": {"winPanel": "/Level/Canvas/WinPanel"}},
         "children": [
          {"name": "Help", "components": {"RectTransform": {"anchoredPosition": [820, 440], "sizeDelta": [128, 128]},
                                          "Image": {"sprite": "Sprites/btn_help"}}},
          {"name": "WinPanel", "active": false, "components": {"RectTransform": {}, "Image": {}},
           "children": [{"name": "Victory", "transform": {"scale": 0}, "components": {"RectTransform": {}}}]},
          {"prefab": "Prefabs/TutorialHints", "name": "Tutorial"}]},
        {"name": "Hero", "tag": "Player", "components": {"PlayerControl": {"gravity": 0}}},
        {"name": "Goal", "tag": "Water", "layer": 12, "transform": {"position": [0, 0, 300]},
         "components": {"BoxCollider": {"size": [4, 8, 4], "isTrigger": true}}}]},
      {"prefab": "Prefabs/StoryPanel", "name": "StoryPanel", "overrides": {
        "": {"components": {"Plots": {"objects": "/Level", "help": "/Level/Canvas/Help"}}}}}]})");
  }
  // Level `name` at story `stage`, from a fresh start of its scene.
  void OpenLevel(const std::string& name, int stage) {
    if (!game::DataManager::dataManager) StartServices();
    SetStage(stage);
    AddLevelScene(name);
    Load(name);
  }

  static constexpr const char* kPlotPanel = "StoryPanel/StoryCanvas/PlotPanel";
  engine::GameObject* Dialogue(const std::string& name) { return At(std::string(kPlotPanel) + "/" + name); }
  // The dialogue on screen, or "" when none is.
  std::string OpenDialogue() { return DialogueOnScreen(At(kPlotPanel)); }
  // Taps until the dialogue on screen has ended; returns how many taps it took.
  int TapThrough() {
    int taps = 0;
    while (!OpenDialogue().empty() && taps < 500) {
      TapScreen();
      Frames(1);
      ++taps;
    }
    EXPECT_TRUE(OpenDialogue().empty());
    return taps;
  }
  // The hero walks onto the goal; the physics steps that follow find it.
  void ReachTheGoal() {
    At("Level/Hero")->transform().SetPosition(At("Level/Goal")->transform().position());
    Frames(3);
  }

  // When each "typing" click started, in order.
  std::vector<double> TypingClicks() {
    std::vector<double> at;
    for (auto& effect : engine.Get<engine::AudioSystem>().silentBackend()->effectsPlayed())
      if (effect.clip == "Sound/typing") at.push_back(effect.startedAt);
    return at;
  }
};

}  // namespace story_test
