// What readers see after writes, deletes and type changes: at once, and again after the store is
// closed and reopened from its file.
#include "engine/save/SaveStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "RawSaveFile.h"
#include "TempFolder.h"

namespace engine {
namespace {

using testing::RawRow;
using testing::RawSaveFile;
using testing::TempFolder;

// One case serves two tests, so expect may run twice after a single write and must hold both
// before and after a reload. It gets a const store and cannot change what the second run sees.
struct SemanticsCase {
  const char* name;
  std::function<void(SaveStore&)> write;
  std::function<void(const SaveStore&)> expect;
};

void PrintTo(const SemanticsCase& c, std::ostream* out) { *out << c.name; }

// A CommitFrame inside a write splits it into two frames: what follows then meets a value that is
// already saved instead of one still pending. Cases without it test changes within a single frame.
const SemanticsCase kSemanticsCases[] = {
    {"MissingKeysReadAsDefaults", [](SaveStore&) {},
     [](const SaveStore& s) {
       EXPECT_EQ(s.GetInt("Hp"), 0);
       EXPECT_EQ(s.GetInt("Hp", 100), 100);
       EXPECT_EQ(s.GetString("level1"), "");
       EXPECT_FALSE(s.HasKey("Hp"));
     }},
    {"IntegersKeepTheirFullRange",
     [](SaveStore& s) {
       s.SetInt("min", INT32_MIN);
       s.SetInt("max", INT32_MAX);
       s.SetInt("zero", 0);
     },
     [](const SaveStore& s) {
       EXPECT_EQ(s.GetInt("min"), INT32_MIN);
       // The fallback 7 differs from the stored value, so a lookup that wrongly missed the key
       // would show.
       EXPECT_EQ(s.GetInt("max", 7), INT32_MAX);
       EXPECT_EQ(s.GetInt("zero", 7), 0);  // a stored 0 is not a missing key
       EXPECT_TRUE(s.HasKey("zero"));
     }},
    {"TextsComeBackUnchanged",
     [](SaveStore& s) {
       s.SetString("level11", "win");
       s.SetString("signData", "2024/3/1 8:05:09");
       // Mixes three-byte UTF-8 characters with a four-byte one, which a store limited to shorter
       // sequences would spoil.
       s.SetString("name", "小仙人掌 🌵");
       s.SetString("empty", "");
     },
     [](const SaveStore& s) {
       EXPECT_EQ(s.GetString("level11"), "win");
       EXPECT_EQ(s.GetString("signData"), "2024/3/1 8:05:09");
       EXPECT_EQ(s.GetString("name"), "小仙人掌 🌵");
       EXPECT_EQ(s.GetString("empty"), "");
       EXPECT_TRUE(s.HasKey("empty"));  // an empty text is still a present key
     }},
    {"KeysAreCaseSensitive",
     [](SaveStore& s) {
       s.SetString("level11", "win");
       // Differs from the key above only in its first letter and holds the other type, so a
       // case-blind lookup would overwrite the text.
       s.SetInt("Level11", 3);
     },
     [](const SaveStore& s) {
       EXPECT_EQ(s.GetString("level11"), "win");
       EXPECT_EQ(s.GetInt("Level11"), 3);
       EXPECT_FALSE(s.HasKey("LEVEL11"));
     }},
    {"KeysThatLookLikeSqlAreJustText",
     [](SaveStore& s) {
       s.SetInt("Heart", 50);
       // If the key were pasted into a statement, its quote would end the literal and the DELETE
       // would empty the table, Heart included.
       s.SetString("x'); DELETE FROM prefs; --", "true");
       // In a LIKE comparison this key would match every other key.
       s.SetInt("%", 1);
     },
     [](const SaveStore& s) {
       EXPECT_EQ(s.GetInt("Heart"), 50);
       EXPECT_EQ(s.GetString("x'); DELETE FROM prefs; --"), "true");
       EXPECT_EQ(s.GetInt("%"), 1);
       EXPECT_FALSE(s.HasKey("x"));
     }},
    {"AnIntegerOverATextReplacesIt",
     [](SaveStore& s) {
       s.SetString("key", "win");
       // Saves the text first, so the integer has to replace an existing row and clear its text.
       s.CommitFrame();
       s.SetInt("key", 3);
     },
     [](const SaveStore& s) {
       EXPECT_EQ(s.GetInt("key"), 3);
       // The integer 3 is not converted to "3"; a value of the other type reads as if the key were
       // missing.
       EXPECT_EQ(s.GetString("key"), "");
     }},
    {"ATextOverAnIntegerReplacesIt",
     [](SaveStore& s) {
       s.SetInt("key", 3);
       s.CommitFrame();
       s.SetString("key", "win");
     },
     [](const SaveStore& s) {
       EXPECT_EQ(s.GetString("key"), "win");
       EXPECT_EQ(s.GetInt("key"), 0);
       EXPECT_EQ(s.GetInt("key", 9), 9);  // the other type reads as the caller's default
       EXPECT_TRUE(s.HasKey("key"));
     }},
    {"TheLastWriteOfAFrameWins",
     [](SaveStore& s) {
       // The type changes twice with no commit between, so a pending text must not survive beside
       // the final integer.
       s.SetInt("Heart", 1);
       s.SetString("Heart", "two");
       s.SetInt("Heart", 3);
     },
     [](const SaveStore& s) { EXPECT_EQ(s.GetInt("Heart"), 3); }},
    {"DeleteRemovesASavedKey",
     [](SaveStore& s) {
       s.SetInt("signNum", 4);
       s.SetString("signData", "2024/3/1");
       // Both keys are in the file by now, so deleting them must reach the saved rows; otherwise
       // they would return on reopening.
       s.CommitFrame();
       s.DeleteKey("signNum");
       s.DeleteKey("signData");
     },
     [](const SaveStore& s) {
       EXPECT_FALSE(s.HasKey("signNum"));
       EXPECT_EQ(s.GetInt("signNum", 8), 8);
       EXPECT_FALSE(s.HasKey("signData"));
     }},
    {"DeleteRemovesAKeyWrittenInTheSameFrame",
     [](SaveStore& s) {
       // The key has never been saved, so the delete has to cancel the pending write.
       s.SetInt("signNum", 4);
       s.DeleteKey("signNum");
     },
     [](const SaveStore& s) { EXPECT_FALSE(s.HasKey("signNum")); }},
    {"AKeyCanComeBackAfterDelete",
     [](SaveStore& s) {
       s.SetInt("signNum", 4);
       s.CommitFrame();
       // Delete and rewrite fall in one frame; the later write must win, and the value read is 1,
       // not the 4 saved before.
       s.DeleteKey("signNum");
       s.SetInt("signNum", 1);
     },
     [](const SaveStore& s) { EXPECT_EQ(s.GetInt("signNum"), 1); }},
    {"DeletingAMissingKeyChangesNothing",
     [](SaveStore& s) {
       s.SetInt("Heart", 5);
       // Differs from Heart only in case, so a case-blind delete would remove the 5.
       s.DeleteKey("heart");
       s.DeleteKey("nothing");
     },
     [](const SaveStore& s) {
       EXPECT_EQ(s.GetInt("Heart"), 5);
       EXPECT_FALSE(s.HasKey("nothing"));
     }},
};

class SaveStoreSemantics : public ::testing::TestWithParam<SemanticsCase> {};

// Nothing commits after the case's last writes, so the second check also relies on the store
// saving them when its scope ends.
TEST_P(SaveStoreSemantics, HoldsAtOnceAndAfterReopening) {
  TempFolder folder;
  {
    SaveStore store;
    ASSERT_TRUE(store.Open(folder.Path()));
    GetParam().write(store);
    // Traces are added to failure messages and tell which of the two expect calls failed.
    SCOPED_TRACE("at once");
    GetParam().expect(store);
  }
  SaveStore reopened;
  ASSERT_TRUE(reopened.Open(folder.Path()));
  SCOPED_TRACE("after reopening");
  GetParam().expect(reopened);
}

// The store is never opened, so the same rules, including CommitFrame within a case, must hold
// purely in memory.
TEST_P(SaveStoreSemantics, HoldsWithoutAFile) {
  SaveStore store;
  GetParam().write(store);
  GetParam().expect(store);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveStoreSemantics, ::testing::ValuesIn(kSemanticsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveStoreFile, EveryRowHoldsExactlyOneValue) {
  TempFolder folder;
  SaveStore store;
  ASSERT_TRUE(store.Open(folder.Path()));
  store.SetString("toInt", "win");
  store.SetInt("toText", 7);
  // Puts both rows in the file with their first types, so the second frame must change each type
  // in place.
  store.CommitFrame();
  store.SetInt("toInt", 3);
  store.SetString("toText", "");
  store.CommitFrame();

  // Reads the table through a separate object while the store is still open, so it sees what
  // CommitFrame wrote and not what closing would add.
  const auto rows = RawSaveFile(folder / "save.db").Rows();
  ASSERT_EQ(rows.size(), 2u);
  // The old text column must become NULL, not merely be ignored by readers; a leftover "win" would
  // make a row with two values.
  EXPECT_EQ(rows.at("toInt"), (RawRow{3, std::nullopt}));
  // An empty text is stored as '' and not as NULL, or the row would hold no value at all.
  EXPECT_EQ(rows.at("toText"), (RawRow{std::nullopt, ""}));
}

TEST(SaveStoreFile, ReopeningKeepsWritesThatWereNeverCommitted) {
  TempFolder folder;
  {
    SaveStore store;
    ASSERT_TRUE(store.Open(folder.Path()));
    store.SetInt("Loading", 1);
    store.SetString("level1", "win");
  }  // the game quits before the end of the frame
  SaveStore reopened;
  ASSERT_TRUE(reopened.Open(folder.Path()));
  EXPECT_EQ(reopened.GetInt("Loading"), 1);
  EXPECT_EQ(reopened.GetString("level1"), "win");
}

TEST(SaveStoreFile, OpeningAnotherFolderSavesTheFirstAndLoadsTheSecond) {
  TempFolder first;
  TempFolder second;
  SaveStore store;
  ASSERT_TRUE(store.Open(first.Path()));
  store.SetInt("Heart", 10);
  // Opening while already open must first save the pending 10 to the old folder, then drop it from
  // memory.
  ASSERT_TRUE(store.Open(second.Path()));
  EXPECT_FALSE(store.HasKey("Heart"));
  store.SetInt("Heart", 20);
  // Reading 10 here shows that the 20 went to the second folder only.
  ASSERT_TRUE(store.Open(first.Path()));
  EXPECT_EQ(store.GetInt("Heart"), 10);
}

TEST(SaveStoreFile, CreatesAMissingFolder) {
  TempFolder folder;
  // Two levels are missing, so creating just the last one would fail.
  const auto nested = folder / "share" / "prickly-roam";
  {
    SaveStore store;
    ASSERT_TRUE(store.Open(nested));
    store.SetInt("Hp", 105);
  }
  EXPECT_TRUE(std::filesystem::exists(nested / "save.db"));
  SaveStore reopened;
  ASSERT_TRUE(reopened.Open(nested));
  EXPECT_EQ(reopened.GetInt("Hp"), 105);
}

}  // namespace
}  // namespace engine
