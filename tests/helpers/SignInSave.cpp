// sign_in_save <save folder> seed <days claimed> [<claim time text>]: writes the save of a player
// past the first story (a launch opens the first home hub) whose sign-in calendar has that many
// days claimed, the latest at that time (the text as any version of the game saved it; left out,
// no claim time is saved).
// sign_in_save <save folder> show: prints the sign-in keys and the two currencies, one line.
// The binary's sign-in checks seed a calendar, run the game with --now and read what it saved.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/ArgumentList.h"
#include "engine/save/SaveStore.h"
#include "game/core/SaveKeys.h"

namespace {

constexpr int kStoryStageAfterFirstLevel = 2;
constexpr int kLevelToPlay = 2;
constexpr int kStarsOfTheWin = 3;

int Usage() {
  std::fprintf(stderr, "usage: sign_in_save <save folder> seed <days claimed> [<claim time>] | show\n");
  return 2;
}

int Seed(engine::SaveStore& store, int claimed, const char* when) {
  store.SetInt(game::keys::kStoryStage, kStoryStageAfterFirstLevel);
  store.SetString(game::keys::LevelWon(1), game::keys::kWonFlag);
  store.SetInt(game::keys::LevelStars(1), kStarsOfTheWin);
  store.SetInt(game::keys::kTotalLevel, kLevelToPlay);
  store.SetInt(game::keys::kNowLevel, kLevelToPlay);
  if (claimed > 0) store.SetInt(game::keys::kSignNum, claimed);
  if (when) store.SetString(game::keys::kSignData, when);
  store.Flush();
  return 0;
}

int Show(const engine::SaveStore& store) {
  std::printf("signNum=%s signData=%s Fertilizer=%d Heart=%d\n",
              store.HasKey(game::keys::kSignNum) ? std::to_string(store.GetInt(game::keys::kSignNum)).c_str() : "absent",
              store.HasKey(game::keys::kSignData) ? store.GetString(game::keys::kSignData).c_str() : "absent",
              store.GetInt(game::keys::kFertilizer), store.GetInt(game::keys::kHeart));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {});
  if (!args.OnlyPositional(2, 4)) return Usage();
  const std::vector<std::string>& words = args.positional();
  const std::string& folder = words[0];
  const bool seed = words[1] == "seed" && words.size() >= 3;
  if (!seed && !(words[1] == "show" && words.size() == 2)) return Usage();
  if (seed) std::filesystem::remove_all(folder);
  engine::SaveStore store;
  if (!store.Open(folder)) {
    std::fprintf(stderr, "sign_in_save: cannot use a save in %s\n", folder.c_str());
    return 1;
  }
  if (seed) return Seed(store, std::atoi(words[2].c_str()), words.size() == 4 ? words[3].c_str() : nullptr);
  return Show(store);
}
