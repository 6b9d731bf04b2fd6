// Plays a fresh install in a window as a new player does (the loading scene, then the real level
// 1 and its story) with a player's taps, and writes one moment of it to a PNG:
//   story_shots --shot narration|dialogue|help|hints --language en|zh --out FILE [--fullscreen]
// narration: the opening dialogue's first line (narration), typed out;
// dialogue: the goldfish's first line of the opening dialogue, typed out;
// help:     the help panel that follows the dialogue, fully open;
// hints:    the level with the first tutorial hints, after the help has closed.
// The save is in memory and starts empty; advertisements never fill, so no card covers a shot.
#include <functional>
#include <string>

#include "engine/base/ArgumentList.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/GameObject.h"
#include "game/RegisterGameComponents.h"
#include "game/story/Plot.h"
#include "tests/helpers/LaunchWithoutAds.h"
#include "tests/helpers/ShotWindow.h"

namespace {

struct Shot {
  std::string what = "dialogue";
  bool chinese = false;
  std::string out;
};

Shot ReadArguments(const engine::ArgumentList& args) {
  Shot shot;
  shot.what = args.value("--shot", shot.what);
  shot.chinese = args.value("--language") == "zh";
  shot.out = args.value("--out");
  return shot;
}

bool IsOpen(const char* path) {
  engine::GameObject* o = engine::GameObject::Find(path);
  return o && o->activeInHierarchy();
}

}  // namespace

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {"--shot", "--language", "--out"});
  const Shot shot = ReadArguments(args);
  shots::ShotWindow player("story_shots", args, game::RegisterGameComponents);
  if (!player.isOpen()) return 1;
  player.engine().Get<engine::SystemLanguage>().SetOverride(shot.chinese ? "zh" : "en");
  if (!shots::LaunchGameWithoutAds(player)) return 1;
  player.SetFramesAfterTap(6);
  player.WaitForScene("1");
  player.Frames(2);
  engine::GameObject* opening = engine::GameObject::Find("Level/StoryPanel/StoryCanvas/PlotPanel/Plot01");
  if (!opening) return player.Fail("the opening dialogue did not open");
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
  return player.Save(shot.out) ? 0 : 1;
}
