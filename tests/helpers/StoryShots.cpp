// Plays the first level's story on a fresh install in a window, with a player's taps, and writes
// one moment of it to a PNG:
//   story_shots --shot narration|dialogue|help|hints --language en|zh --out FILE
// narration: the opening dialogue's first line (narration), typed out;
// dialogue: the goldfish's first line of the opening dialogue, typed out;
// help:     the help panel that follows the dialogue, fully open;
// hints:    the level with the first tutorial hints, after the help has closed.
// The level is a garden backdrop with a bare HUD (tests/helpers/story/scenes/1.json).
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/res/Resources.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StringTable.h"
#include "game/RegisterGameComponents.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"
#include "game/story/Plot.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Shot {
  std::string what = "dialogue";
  bool chinese = false;
  std::string out;
};

class Player {
 public:
  Player(engine::Engine& engine, engine::Display& display) : engine_(engine), display_(display) {}

  bool Frames(int n) {
    for (int i = 0; i < n; ++i) {
      if (!display_.PumpEvents()) return false;
      engine_.Frame(kFrame);
      display_.Present(false);
    }
    return true;
  }
  void Tap(glm::vec2 at) {
    auto& input = engine_.Get<engine::Input>();
    input.QueuePointer({engine::PointerPhase::Down, 0, at, nullptr});
    Frames(1);
    input.QueuePointer({engine::PointerPhase::Up, 0, at, nullptr});
    Frames(6);
  }
  void TapOn(const std::string& path) {
    if (engine::GameObject* o = engine::GameObject::Find(path))
      Tap(o->GetComponent<engine::RectTransform>()->ScreenCenter());
  }
  bool Until(const std::function<bool()>& done, int frames = 6000) {
    for (int i = 0; i < frames && !done(); ++i)
      if (!Frames(1)) return false;
    return done();
  }

 private:
  engine::Engine& engine_;
  engine::Display& display_;
};

Shot ReadArguments(int argc, char** argv) {
  Shot shot;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--shot") shot.what = argv[i + 1];
    else if (arg == "--language") shot.chinese = std::string(argv[i + 1]) == "zh";
    else if (arg == "--out") shot.out = argv[i + 1];
  }
  return shot;
}

void StartServices(engine::Engine& engine, bool chinese) {
  engine::GameObject* data = engine::GameObject::Create("Data");
  auto* manager = data->AddComponent<game::DataManager>();
  engine::GameObject* sound = engine::GameObject::Create("Sound");
  sound->AddComponent<game::AudioManager>()->SoundPlayer = sound->AddComponent<engine::AudioSource>();
  engine::GameObject::DontDestroyOnLoad(sound);
  engine.Frame(kFrame);
  manager->languageIsChinese = chinese;
  engine.Get<engine::StringTable>().SetLanguage(chinese ? "Chinese" : "English");
}

void LoadFirstLevel(engine::Engine& engine) {
  auto files = engine::AssetLocator::FromFolders(
      {STORY_SHOTS_SCENES, PRICKLY_GENERATED_ASSETS, PRICKLY_SOURCE_ASSETS});
  engine.Get<engine::Resources>().SetLocator(files);
  engine::Save().SetInt(game::keys::kStoryStage, 1);
  engine.scenes().SetBuildList({"1"});
  engine.scenes().SetSource(std::make_shared<engine::JsonSceneSource>(files));
  engine.scenes().LoadScene("1");
}

bool IsOpen(const char* path) {
  engine::GameObject* o = engine::GameObject::Find(path);
  return o && o->activeInHierarchy();
}

}  // namespace

int main(int argc, char** argv) {
  Shot shot = ReadArguments(argc, argv);
  engine::RegisterEngineComponents();
  game::RegisterGameComponents();
  engine::Engine engine;
  std::string error;
  auto display = engine::Display::Open({}, error);
  if (!display) {
    std::fprintf(stderr, "story_shots: %s\n", error.c_str());
    return 1;
  }
  StartServices(engine, shot.chinese);
  LoadFirstLevel(engine);
  Player player(engine, *display);
  player.Frames(2);
  engine::GameObject* opening = engine::GameObject::Find("StoryPanel/StoryCanvas/PlotPanel/Plot01");
  if (!opening) {
    std::fprintf(stderr, "story_shots: the opening dialogue did not open\n");
    return 1;
  }
  auto* plot = opening->GetComponent<game::Plot>();
  const glm::vec2 dialogue(960, 300);

  // The narration, then the goldfish's first line, typed out by itself.
  player.Until([&] { return plot->textFinished; });
  if (shot.what != "narration") {
    player.Tap(dialogue);
    player.Until([&] { return plot->textFinished; });
  }
  if (shot.what == "help" || shot.what == "hints") {
    player.Until([&] {
      if (!opening->activeSelf()) return true;
      player.Tap(dialogue);
      return false;
    });
    player.Frames(80);
    if (shot.what == "hints") {
      player.TapOn("StoryPanel/HelpCanvas/HelpPanel/Page/Close");
      player.Until([] { return !IsOpen("StoryPanel/HelpCanvas/HelpPanel"); });
    }
  }
  player.Frames(10);
  if (!display->SaveScreenshot(shot.out, error)) {
    std::fprintf(stderr, "story_shots: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
