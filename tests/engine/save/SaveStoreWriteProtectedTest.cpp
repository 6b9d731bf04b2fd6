// A save file that cannot be written for now (a write-protected folder, a full disk): the saved
// progress still loads, the game is told, nothing is written into the file, every write of the
// run is kept, and the first time the file can be written again it receives all of them.
#include <gtest/gtest.h>

#include "RawSaveFile.h"
#include "TempFolder.h"
#include "WriteProtection.h"
#include "engine/save/SaveStore.h"

namespace engine::testing {
namespace {

using Rows = std::map<std::string, RawRow>;

class SaveStoreWriteProtected : public ::testing::Test {
 protected:
  TempFolder folder;

  void SetUp() override {
    SaveStore earlier;
    ASSERT_TRUE(earlier.Open(folder.Path()));
    earlier.SetInt("Heart", 500);
    earlier.SetString("level1", "win");
  }
  Rows OnFile() { return RawSaveFile(folder / "save.db").Rows(); }
  static void Commits(SaveStore& store, int count) {
    for (int i = 0; i < count; ++i) store.CommitFrame();
  }
};

TEST_F(SaveStoreWriteProtected, ShowsTheSavedProgressKeepsTheRunsWritesAndSavesThemOnceItCan) {
  const Rows before = OnFile();
  WriteProtection protection(folder.Path());
  if (!protection.active()) GTEST_SKIP() << "this machine cannot write-protect a folder";
  SaveStore store;
  EXPECT_FALSE(store.Open(folder.Path()));
  EXPECT_TRUE(store.savingFails());
  EXPECT_EQ(store.GetInt("Heart"), 500) << "the saved progress, not a fresh start";
  EXPECT_EQ(store.GetString("level1"), "win");

  store.SetInt("Heart", 510);
  Commits(store, 1);
  store.SetString("level2", "win");
  store.DeleteKey("level1");
  Commits(store, SaveStore::kCommitsBetweenReopens + 1);
  store.Flush();
  EXPECT_TRUE(store.savingFails());
  EXPECT_EQ(store.GetInt("Heart"), 510);
  EXPECT_EQ(OnFile(), before) << "nothing was written into the protected file";

  protection.Lift();
  Commits(store, SaveStore::kCommitsBetweenReopens);
  EXPECT_FALSE(store.savingFails());
  EXPECT_EQ(OnFile(), (Rows{{"Heart", {510, {}}}, {"level2", {{}, "win"}}}))
      << "every write of the run, the deletion included";
}

TEST_F(SaveStoreWriteProtected, AFlushTriesTheFileAtOnce) {
  WriteProtection protection(folder.Path());
  if (!protection.active()) GTEST_SKIP() << "this machine cannot write-protect a folder";
  SaveStore store;
  EXPECT_FALSE(store.Open(folder.Path()));
  store.SetInt("Heart", 520);
  protection.Lift();
  store.Flush();  // the application pauses or quits
  EXPECT_FALSE(store.savingFails());
  EXPECT_EQ(OnFile().at("Heart").intValue, 520);
}

TEST(SaveStoreNeverOpened, NeverReportsFailingToSave) {
  SaveStore store;
  store.SetInt("Heart", 1);
  store.CommitFrame();
  EXPECT_FALSE(store.savingFails());
}

}  // namespace
}  // namespace engine::testing
