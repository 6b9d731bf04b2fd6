// When writes reach the file: one transaction per frame, none for a frame without writes, at once
// on Flush, and again on the next frame when a commit could not be made.
#include <gtest/gtest.h>

#include <functional>

#include "RawSaveFile.h"
#include "SaveTestFiles.h"
#include "TempFolder.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"

namespace engine {
namespace {

using testing::CountWalCommits;
using testing::RawRow;
using testing::RawSaveFile;
using testing::TempFolder;

class SaveStoreCommit : public ::testing::Test {
 protected:
  // If the store cannot open, the fatal failure here keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(store.Open(folder.Path())); }
  int WalCommits() const { return CountWalCommits(folder / "save.db-wal"); }

  // Declared before the store and so destroyed after it: the store is gone before its folder is.
  TempFolder folder;
  SaveStore store;
};

TEST_F(SaveStoreCommit, AFramesWritesReachTheFileTogetherInOneTransaction) {
  // A second connection sees committed data only, so its empty result below means the writes are
  // still queued.
  RawSaveFile reader(folder / "save.db");
  const auto versionBefore = reader.DataVersion();
  // Opening the store may have committed something already, so the tests compare with a starting
  // count instead of zero.
  const int commitsBefore = WalCommits();

  store.SetInt("Heart", 12);
  store.SetInt("Fertilizer", 300);
  store.SetString("level4", "win");
  // Differs from "level4" in case alone; both rows must survive as separate keys.
  store.SetInt("Level4", 2);
  EXPECT_TRUE(reader.Rows().empty());
  EXPECT_EQ(reader.DataVersion(), versionBefore);

  store.CommitFrame();
  EXPECT_EQ(WalCommits(), commitsBefore + 1);
  EXPECT_EQ(reader.Rows(), (std::map<std::string, RawRow>{{"Heart", {12, {}}},
                                                          {"Fertilizer", {300, {}}},
                                                          {"level4", {{}, "win"}},
                                                          {"Level4", {2, {}}}}));
}

// Two writes a frame over three frames must add 3 commits, not 6 and not 1.
TEST_F(SaveStoreCommit, EachFrameIsItsOwnTransaction) {
  const int commitsBefore = WalCommits();
  for (int frame = 1; frame <= 3; ++frame) {
    store.SetInt("nowLevel", frame);
    store.SetInt("TotalLevel", frame);
    store.CommitFrame();
  }
  EXPECT_EQ(WalCommits(), commitsBefore + 3);
}

// A named action on the store that should leave the file untouched.
struct QuietFrame {
  const char* name;
  std::function<void(SaveStore&)> run;
};

TEST_F(SaveStoreCommit, AFrameWithoutWritesCommitsNothing) {
  store.SetInt("Heart", 1);
  store.CommitFrame();
  const QuietFrame frames[] = {
      {"nothing happens", [](SaveStore&) {}},
      {"only reads", [](SaveStore& s) { (void)s.GetInt("Heart"); (void)s.HasKey("Hp"); }},
      {"deletes a missing key", [](SaveStore& s) { s.DeleteKey("signNum"); }},
      {"flushes after a commit was flushed", [](SaveStore& s) { s.Flush(); }},
  };
  // Empties the queue before anything is measured, so a change seen in the loop comes from the
  // frame under test.
  store.Flush();
  RawSaveFile reader(folder / "save.db");
  for (const QuietFrame& frame : frames) {
    SCOPED_TRACE(frame.name);
    const auto version = reader.DataVersion();
    const auto walSize = std::filesystem::file_size(folder / "save.db-wal");
    frame.run(store);
    store.CommitFrame();
    EXPECT_EQ(reader.DataVersion(), version);
    // The second measure of the same thing: a commit would append to the log and make it grow.
    EXPECT_EQ(std::filesystem::file_size(folder / "save.db-wal"), walSize);
  }
}

// After Flush the main file alone holds everything: a power loss cannot take it back, and a
// copy of save.db without its -wal is a complete backup.
TEST_F(SaveStoreCommit, FlushPutsEverythingIntoTheMainFile) {
  const struct {
    const char* name;
    bool commitFrameFirst;
  } cases[] = {{"writes still queued", false}, {"writes already committed", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.SetInt("Level7", 3);
    // The case's own name is the value, so the second case cannot pass on what the first one left
    // behind.
    store.SetString("level7", c.name);
    if (c.commitFrameFirst) store.CommitFrame();
    store.Flush();

    TempFolder copy;
    // Only the main file is copied, so rows still waiting in the -wal would be missing from the
    // backup.
    std::filesystem::copy_file(folder / "save.db", copy / "save.db");
    RawSaveFile backup(copy / "save.db");
    EXPECT_EQ(backup.IntegrityCheck(), "ok");
    const auto rows = backup.Rows();
    ASSERT_EQ(rows.count("level7"), 1u);
    EXPECT_EQ(rows.at("level7").textValue, c.name);
    EXPECT_EQ(rows.at("Level7").intValue, 3);
  }
}

TEST_F(SaveStoreCommit, ACommitThatFailsIsRetriedOnTheNextFrame) {
  std::string log;
  // A name before :: is looked up among namespaces and types only, so the local string does not
  // hide the log namespace.
  log::CaptureInto(&log);
  {
    RawSaveFile otherWriter(folder / "save.db", RawSaveFile::Mode::ReadWrite);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the store cannot commit until the
    // ROLLBACK.
    otherWriter.Execute("BEGIN IMMEDIATE");
    store.SetInt("Heart", 40);
    store.CommitFrame();
    store.SetInt("Fertilizer", 80);
    // The second failure in a row. Heart from the frame before must stay queued along with
    // Fertilizer.
    store.CommitFrame();
    EXPECT_EQ(store.GetInt("Heart"), 40);  // readers never notice
    EXPECT_TRUE(otherWriter.Rows().empty());
    otherWriter.Execute("ROLLBACK");
  }
  // The lock is gone and no new write was made, so this commit carries just the two kept ones.
  store.CommitFrame();
  // Ends the capture before the string it writes to goes out of scope.
  log::CaptureInto(nullptr);

  EXPECT_EQ(RawSaveFile(folder / "save.db").Rows(),
            (std::map<std::string, RawRow>{{"Heart", {40, {}}}, {"Fertilizer", {80, {}}}}));
  // One warning for the whole failing stretch, not one a frame.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("could not save"), std::string::npos) << log;
}

}  // namespace
}  // namespace engine
