// A random player over the whole game for minutes of game time, through the replay mechanism, as
// a fresh install and as a later launch, with advertisements that fill: nothing crashes, the game
// is never left paused with nothing on screen to resume it, and the save is whole afterwards.
// A failing seed replays exactly: write InputMonkey's events with WriteInputRecords and pass the
// file to --replay.
#include "tests/engine/save/RawSaveFile.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/helpers/InputMonkey.h"
#include "FlowTest.h"
#include "engine/input/InputReplayer.h"
#include "engine/save/SaveDatabase.h"
#include "engine/scene/Time.h"
#include "game/level/ButtonControl.h"
#include "sdk/sim/AdOverlay.h"

namespace game::testing {
namespace {

constexpr double kMonkeySeconds = 180;
// Pausing takes a panel's tween; longer than this at time scale 0 with nothing shown is stuck.
constexpr double kLongestBarePause = 1.0;

struct MonkeyRun {
  const char* what;
  unsigned seed;
  bool laterLaunch;
};

class MonkeyFlowTest : public FlowTest, public ::testing::WithParamInterface<MonkeyRun> {
 protected:
  engine::testing::TempFolder folder;

  std::string AdKitSettings() const override { return "fill=always,latency=0.5"; }

  // Whether a time scale of 0 is one the player can see and end: a level's settings or help
  // panel, or an advertisement's card.
  static bool PauseIsShown() {
    if (sdk::sim::AdOverlay::Current().isCovered()) return true;
    const ButtonControl* buttons = ButtonControl::buttonControl.get();
    if (!buttons) return false;
    auto shown = [](const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); };
    return shown(buttons->setUpPanel) || shown(buttons->helpPanel);
  }
};

TEST_P(MonkeyFlowTest, MinutesOfRandomInputNeverCrashNeverStickInAPauseAndLeaveAWholeSave) {
  ASSERT_TRUE(save().Open(folder.Path()));
  if (GetParam().laterLaunch) {
    save().SetInt(keys::kStoryStage, 2);
    save().SetInt(keys::kTotalLevel, 4);
    for (int level = 1; level <= 3; ++level) {
      save().SetString(keys::LevelWon(level), keys::kWonFlag);
      save().SetInt(keys::LevelStars(level), 2);
    }
  }
  MonkeyOptions options;
  options.seed = GetParam().seed;
  options.seconds = kMonkeySeconds;
  engine::InputReplayer monkey(InputMonkey(options));
  input().SetReplayer(&monkey);
  engine.scenes().LoadScene(0);

  std::set<std::string> visited;
  double bareSince = -1;
  while (!monkey.finished() || engine::Time::unscaledTime() < options.startAt + kMonkeySeconds) {
    Frames(1);
    ASSERT_FALSE(engine.quitRequested()) << "the monkey has no back key";
    visited.insert(activeSceneName());
    const bool paused = engine::Time::timeScale() == 0;
    if (!paused || PauseIsShown()) {
      bareSince = -1;
      continue;
    }
    if (bareSince < 0) bareSince = engine::Time::unscaledTime();
    ASSERT_LT(engine::Time::unscaledTime() - bareSince, kLongestBarePause)
        << "paused with nothing on screen in " << activeSceneName() << " at " << engine::Time::unscaledTime() << " s";
  }
  input().SetReplayer(nullptr);
  EXPECT_GT(visited.size(), 1u) << "the monkey got somewhere";

  save().Flush();
  {
    engine::testing::RawSaveFile file(folder / "save.db");
    EXPECT_EQ(file.IntegrityCheck(), "ok");
  }
  engine::SaveValues onFile;
  ASSERT_TRUE(engine::SaveDatabase::Open(folder.Path(), engine::SaveStore::kFileName, onFile));
  for (const auto& [key, value] : onFile) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) EXPECT_EQ(save().GetInt(key), *number) << key;
    else EXPECT_EQ(save().GetString(key), std::get<std::string>(value)) << key;
  }
  for (std::string_view currency : {keys::kHeart, keys::kFertilizer}) EXPECT_GE(save().GetInt(currency), 0) << currency;
}

INSTANTIATE_TEST_SUITE_P(Runs, MonkeyFlowTest,
                         ::testing::Values(MonkeyRun{"FreshInstall", 7, false}, MonkeyRun{"LaterLaunch", 11, true},
                                           MonkeyRun{"LaterLaunchAgain", 23, true}),
                         [](const ::testing::TestParamInfo<MonkeyRun>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace game::testing
