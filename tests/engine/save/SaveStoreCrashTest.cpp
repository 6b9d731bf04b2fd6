// The process dies at random moments while it writes frames; every time, the file must be sound
// and hold exactly one whole frame, no older than the last one reported as committed.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "tests/helpers/SaveCrashFrame.h"
#include "ChildProcess.h"
#include "RawSaveFile.h"
#include "SaveTestFiles.h"
#include "TempFolder.h"
#include "engine/save/SaveStore.h"

namespace engine {
namespace {

using testing::ChildProcess;
using testing::kCrashFrameKeys;
using testing::NamesStartingWith;
using testing::RawSaveFile;
using testing::TempFolder;

constexpr int kKills = 80;
constexpr int kMostReportsBeforeKill = 150;
// Enough busy work to let the writer get anywhere into its next frame (a frame takes some tens
// of microseconds).
constexpr unsigned kMostSpinsBeforeKill = 100'000;

volatile unsigned spinSink = 0;

void Spin(unsigned iterations) {
  for (unsigned i = 0; i < iterations; ++i) spinSink = i;
}

void CopySaveFiles(const TempFolder& from, const TempFolder& to) {
  for (const char* name : {"save.db", "save.db-wal", "save.db-shm"})
    if (std::filesystem::exists(from / name)) std::filesystem::copy_file(from / name, to / name);
}

// Returns the frame that the store holds, after checking that every key belongs to it.
int ExpectOneWholeFrame(const SaveStore& store) {
  const int k = store.GetInt("frame");
  for (const char* key : kCrashFrameKeys) {
    EXPECT_EQ(store.HasKey(key), k > 0) << key;
    EXPECT_EQ(store.GetInt(key), k) << key;
  }
  EXPECT_EQ(store.HasKey("text"), k > 0);
  EXPECT_EQ(store.GetString("text"), k > 0 ? std::to_string(k) : "");
  EXPECT_EQ(store.HasKey("odd"), k % 2 == 1);
  EXPECT_EQ(store.GetInt("odd"), k % 2 == 1 ? k : 0);
  return k;
}

int StoredFrame(const TempFolder& folder) {
  if (!std::filesystem::exists(folder / "save.db")) return 0;  // killed before it was created
  // A copy of the files as the killed process left them, so that the next run of the writer
  // still starts from exactly that state.
  TempFolder copy;
  CopySaveFiles(folder, copy);
  EXPECT_EQ(RawSaveFile(copy / "save.db").IntegrityCheck(), "ok");
  SaveStore store;
  EXPECT_TRUE(store.Open(copy.Path()));
  EXPECT_TRUE(NamesStartingWith(copy.Path(), "save.db.damaged").empty());
  return ExpectOneWholeFrame(store);
}

TEST(SaveStoreCrash, AKillAtAnyMomentLeavesOneWholeFrame) {
  const unsigned seed = std::random_device()();
  SCOPED_TRACE("random seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<size_t> reportsBeforeKill(0, kMostReportsBeforeKill);
  std::uniform_int_distribution<unsigned> spinsBeforeKill(0, kMostSpinsBeforeKill);
  TempFolder folder;
  int stored = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + ", frame " + std::to_string(stored));
    ChildProcess writer(PRICKLY_SAVE_CRASH_WRITER, {folder.Path().string()});
    std::vector<std::string> reports = writer.ReadLines(reportsBeforeKill(random));
    Spin(spinsBeforeKill(random));
    const int status = writer.Kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer quit early";
    for (std::string& late : writer.ReadLines(std::numeric_limits<size_t>::max()))
      reports.push_back(std::move(late));

    const int lastReported = reports.empty() ? stored : std::stoi(reports.back());
    stored = StoredFrame(folder);
    // The frame after the last report may have committed just before the kill.
    EXPECT_GE(stored, lastReported);
    EXPECT_LE(stored, lastReported + 1);
    EXPECT_TRUE(NamesStartingWith(folder.Path(), "save.db.damaged").empty());
    ASSERT_FALSE(HasFailure());
  }
  EXPECT_GT(stored, kKills) << "the writer hardly wrote anything";
}

}  // namespace
}  // namespace engine
