// A person's input played back into the whole game: a headless run that replays a recording (and
// records itself) leaves a save that a replay of its own recording leaves again, key for key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/engine/save/TempFolder.h"
#include "engine/input/InputRecord.h"
#include "engine/save/SaveDatabase.h"
#include "engine/save/SaveStore.h"
#include "game/App.h"
#include "game/core/SaveKeys.h"

namespace game::testing {
namespace {

using engine::testing::TempFolder;

std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(PRICKLY_TEST_FIXTURES) / "replay" / name;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

engine::SaveValues SavedIn(const std::filesystem::path& folder) {
  engine::SaveValues values;
  auto database = engine::SaveDatabase::Open(folder, engine::SaveStore::kFileName, values);
  EXPECT_TRUE(database) << folder;
  return values;
}

// Every run starts at this local moment; the seeded save has claimed that day's sign-in reward,
// so the calendar stays closed and the taps reach the hub's settings.
constexpr const char* kRunStarts = "2027-01-04T12:00:00";
constexpr const char* kSignedInAt = "2027-01-04T09:30:00";

// A player past the first story, whose launch opens the first home hub.
void SeedLaterLaunch(const std::filesystem::path& folder) {
  engine::SaveValues ignored;
  auto database = engine::SaveDatabase::Open(folder, engine::SaveStore::kFileName, ignored);
  ASSERT_TRUE(database);
  engine::SaveWrites writes;
  writes[std::string(keys::kStoryStage)] = engine::SaveValue{2};
  writes[std::string(keys::kTotalLevel)] = engine::SaveValue{2};
  writes[keys::LevelWon(1)] = engine::SaveValue{std::string(keys::kWonFlag)};
  writes[keys::LevelStars(1)] = engine::SaveValue{3};
  writes[std::string(keys::kSignNum)] = engine::SaveValue{1};
  writes[std::string(keys::kSignData)] = engine::SaveValue{std::string(kSignedInAt)};
  ASSERT_FALSE(database->Commit(writes));
  database->Checkpoint();
}

Options ReplayOptions(const std::filesystem::path& save, const std::filesystem::path& replay) {
  Options options;
  options.headless = true;
  options.saveDir = save.string();
  options.language = "en";
  options.adConfigUrl = "http://127.0.0.1:9";  // nothing listens: the first network at once
  options.replayFile = replay.string();
  options.now = kRunStarts;
  return options;
}

TEST(ReplayRun, AReplayedRecordingLeavesTheSaveTheRecordedRunLeft) {
  TempFolder first, second;
  SeedLaterLaunch(first.Path());
  SeedLaterLaunch(second.Path());
  const auto recording = first / "input.json";

  Options recorded = ReplayOptions(first.Path(), Fixture("home-settings.json"));
  recorded.recordFile = recording.string();
  ASSERT_EQ(RunGame(recorded), 0);
  ASSERT_EQ(RunGame(ReplayOptions(second.Path(), recording)), 0);

  std::string error;
  auto played = engine::ReadInputRecords(ReadText(Fixture("home-settings.json")), error);
  auto written = engine::ReadInputRecords(ReadText(recording), error);
  ASSERT_TRUE(played && written) << error;
  // The recording holds the events the run was given, each at the time of the frame that applied
  // it: the first frame at or after the time the file asked for.
  ASSERT_EQ(written->size(), played->size());
  for (size_t i = 0; i < played->size(); ++i) {
    engine::InputRecord expected = (*played)[i];
    EXPECT_GE((*written)[i].t, expected.t - 1e-6) << i;
    EXPECT_LT((*written)[i].t, expected.t + 1.0 / 60) << i;
    expected.t = (*written)[i].t;
    EXPECT_EQ((*written)[i], expected) << i;
  }

  const engine::SaveValues after = SavedIn(first.Path());
  EXPECT_EQ(SavedIn(second.Path()), after);
  // The taps reached the settings panel: music and sound were both switched off.
  ASSERT_TRUE(after.contains(std::string(keys::kMusic)) && after.contains(std::string(keys::kSound)));
  EXPECT_EQ(std::get<std::int32_t>(after.at(std::string(keys::kMusic))), keys::kSettingOff);
  EXPECT_EQ(std::get<std::int32_t>(after.at(std::string(keys::kSound))), keys::kSettingOff);
}

TEST(ReplayRun, AFileThatIsNoRecordingStopsTheRunBeforeItStarts) {
  TempFolder save;
  std::ofstream(save / "bad.json") << R"([{"t": 1, "kind": "tap"}])";
  EXPECT_EQ(RunGame(ReplayOptions(save.Path(), save / "bad.json")), 2);
  EXPECT_EQ(RunGame(ReplayOptions(save.Path(), save / "missing.json")), 2);
}

}  // namespace
}  // namespace game::testing
