// seed_won_levels <save folder> <level>: writes the save a player has on reaching <level> after
// winning every level before it with three stars, through the game's own keys and progress step
// (so the story stage, "TotalLevel" and "nowLevel" are what playing would have left). The level
// scenario tests start each level from such a save, independently of one another.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/ArgumentList.h"
#include "engine/save/SaveStore.h"
#include "game/core/ChapterTotals.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SaveKeys.h"
#include "game/level/ProgressStep.h"

namespace {

constexpr int kStarsPerWin = 3;
constexpr int kFirstLaunchStage = 1;

void WinLevel(engine::SaveStore& store, int level) {
  store.SetString(game::keys::LevelWon(level), game::keys::kWonFlag);
  store.SetInt(game::keys::LevelStars(level), kStarsPerWin);
  game::WriteChapterTotals(store);
  game::ProgressStep::Run(store, std::to_string(level));
}

}  // namespace

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {});
  if (!args.OnlyPositional(2, 2)) {
    std::fprintf(stderr, "usage: seed_won_levels <save folder> <level>\n");
    return 2;
  }
  const std::string& folder = args.positional()[0];
  const std::string& levelText = args.positional()[1];
  const int level = std::atoi(levelText.c_str());
  if (level < game::levels::kFirstLevel || level > game::levels::kLastLevel) {
    std::fprintf(stderr, "seed_won_levels: level %s is not 1 to %d\n", levelText.c_str(), game::levels::kLastLevel);
    return 2;
  }
  std::filesystem::remove_all(folder);
  engine::SaveStore store;
  if (!store.Open(folder)) {
    std::fprintf(stderr, "seed_won_levels: cannot write a save in %s\n", folder.c_str());
    return 1;
  }
  // For level 1 this is a fresh install as the loading scene leaves it: stage 1, so the level
  // opens with its story, help panel and tutorial hints.
  store.SetInt(game::keys::kStoryStage, kFirstLaunchStage);
  for (int won = game::levels::kFirstLevel; won < level; ++won) WinLevel(store, won);
  store.SetInt(game::keys::kNowLevel, level);
  store.Flush();
  std::printf("save for level %d: stage %d, %d stars\n", level, store.GetInt(game::keys::kStoryStage),
              game::SumOfBestStars(store, game::levels::kFirstLevel, game::levels::kLastLevel));
  return 0;
}
