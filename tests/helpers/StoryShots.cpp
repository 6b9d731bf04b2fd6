// Plays a fresh install in a window as a new player does (the loading scene, then the real level
// 1 and its story) with a player's taps, and writes one moment of it to a PNG:
//   story_shots --shot narration|dialogue|help|hints --language en|zh --out FILE
// narration: the opening dialogue's first line (narration), typed out;
// dialogue: the goldfish's first line of the opening dialogue, typed out;
// help:     the help panel that follows the dialogue, fully open;
// hints:    the level with the first tutorial hints, after the help has closed.
// The save is in memory and starts empty; advertisements never fill, so no card covers a shot.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/data/BuildList.h"
#include "engine/input/Input.h"
#include "engine/platform/ArgumentList.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Display.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterGameComponents.h"
#include "game/ads/SimulatedAds.h"
#include "game/story/Plot.h"
#include "tests/helpers/WindowPlayer.h"

namespace {

struct Shot {
  std::string what = "dialogue";
  bool chinese = false;
  std::string out;
};

using Player = shots::WindowPlayer;

Shot ReadArguments(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {"--shot", "--language", "--out"});
  Shot shot;
  shot.what = args.value("--shot", shot.what);
  shot.chinese = args.value("--language") == "zh";
  shot.out = args.value("--out");
  return shot;
}

// The game as it starts on a phone: the build list, the loading scene at index 0. The
// configuration server's discard port answers nothing, so the first network is chosen at once.
bool Launch(engine::Engine& engine, const Shot& shot, std::string& error) {
  engine.Get<engine::SystemLanguage>().SetOverride(shot.chinese ? "zh" : "en");
  engine.Get<engine::Settings>().Override("adConfigServer", "http://127.0.0.1:9");
  error = game::SimulatedAds::Install({"fill=never", "fill=never", true});
  if (!error.empty()) return false;
  if (!engine::BuildList::Configure(engine.scenes(), engine::AssetLocator::Default(), error)) return false;
  engine.scenes().LoadScene(0);
  return true;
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
  auto display = Player::OpenWindow("story_shots");
  if (!display) return 1;
  if (!Launch(engine, shot, error)) {
    std::fprintf(stderr, "story_shots: %s\n", error.c_str());
    return 1;
  }
  Player player(engine, *display, 6);
  player.Until([&] { return engine.scenes().activeScene().name() == "1"; });
  player.Frames(2);
  engine::GameObject* opening = engine::GameObject::Find("Level/StoryPanel/StoryCanvas/PlotPanel/Plot01");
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
      player.TapOn("Level/StoryPanel/HelpCanvas/HelpPanel/Page/Close");
      player.Until([] { return !IsOpen("Level/StoryPanel/HelpCanvas/HelpPanel"); });
    }
  }
  player.Frames(10);
  if (!display->SaveScreenshot(shot.out, error)) {
    std::fprintf(stderr, "story_shots: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
