// Save files the store cannot trust, or cannot write at all: never lost, never a crash.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "RawSaveFile.h"
#include "SaveTestFiles.h"
#include "TempFolder.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::NamesStartingWith;
using testing::RawSaveFile;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Collects the developer log for as long as it lives.
struct LogCapture {
  // Hands the log a pointer to the member text, so the capture must not move, and the destructor
  // detaches it before the string dies. The destructor resets the target to null rather than to an
  // earlier one, so two captures must not overlap: the older one ending would silence the newer.
  LogCapture() { log::CaptureInto(&text); }
  ~LogCapture() { log::CaptureInto(nullptr); }
  std::string text;
};

// The bytes depend on the seed alone, since the mt19937 sequence is fixed by the standard, so a
// failure repeats exactly. Callers give each file its own seed so that mixed-up files cannot
// compare equal.
std::string Garbage(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// A save file as the game writes it, several pages long, closed cleanly.
void WriteRealSaveFile(const fs::path& folder) {
  // The store closes when the function returns, so callers can then edit the file on disk. The 300
  // texts of 100 bytes come to about 30,000 bytes, enough for the cases that cut the file in half
  // or overwrite bytes 4096 to 8191.
  SaveStore store;
  ASSERT_TRUE(store.Open(folder));
  // The damage test expects this key to be gone after opening and then writes 2, so the old 3 can
  // never pass for the new value.
  store.SetInt("Level1", 3);
  for (int i = 0; i < 300; ++i) store.SetString("task" + std::to_string(i), std::string(100, 'x'));
}

// The RawSaveFile is a temporary that ends with this statement, before any store opens the folder.
void MakeDatabase(const fs::path& folder, const std::string& sql) {
  RawSaveFile(folder / "save.db", RawSaveFile::Mode::ReadWrite).Execute(sql);
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& folder)> damage;
};

// GoogleTest finds this overload by the argument's namespace; without it, a failing case would be
// shown as the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// Each case must leave a save.db that the store refuses as a whole. The last two are valid SQLite
// databases whose tables do not fit, so a check of the file format alone would not catch them.
const DamageCase kDamageCases[] = {
    {"GarbageBytes", [](const fs::path& f) { WriteBytes(f / "save.db", Garbage(4096, 1)); }},
    {"GarbageWithWalAndShm",
     [](const fs::path& f) {
       WriteBytes(f / "save.db", Garbage(8192, 2));
       WriteBytes(f / "save.db-wal", Garbage(5000, 3));
       WriteBytes(f / "save.db-shm", Garbage(32768, 4));
     }},
    {"ShortText", [](const fs::path& f) { WriteBytes(f / "save.db", "Level1=3\n"); }},
    {"TruncatedDatabase",
     [](const fs::path& f) {
       WriteRealSaveFile(f);
       fs::resize_file(f / "save.db", fs::file_size(f / "save.db") / 2);
     }},
    {"OverwrittenPage",
     [](const fs::path& f) {
       WriteRealSaveFile(f);
       std::string bytes = ReadBytes(f / "save.db");
       // Keeps the file's length and its first 4096 bytes, including the SQLite header, so the
       // file still starts like a sound database and the damage sits further in.
       bytes.replace(4096, 4096, Garbage(4096, 5));
       WriteBytes(f / "save.db", bytes);
     }},
    {"AnotherProgramsDatabase",
     [](const fs::path& f) {
       MakeDatabase(f, "CREATE TABLE scores(name TEXT, points INTEGER);"
                       "INSERT INTO scores VALUES('Level1', 3);");
     }},
    {"PrefsTableOfAnotherLayout",
     [](const fs::path& f) {
       // The table has the expected name and key column but a single value column in place of
       // int_value and text_value.
       MakeDatabase(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                       "INSERT INTO prefs VALUES('Level1', 3);");
     }},
};

class SaveStoreDamagedFile : public ::testing::TestWithParam<DamageCase> {
 protected:
  // The bytes of save.db and of each companion that exists, by suffix ("", "-wal", "-shm").
  std::map<std::string, std::string> SaveFiles() const {
    // A file that does not exist gets no entry, so the test later asks only for the companions
    // that were there before opening.
    std::map<std::string, std::string> files;
    for (const char* suffix : {"", "-wal", "-shm"})
      if (fs::exists(folder / ("save.db" + std::string(suffix))))
        files[suffix] = ReadBytes(folder / ("save.db" + std::string(suffix)));
    return files;
  }

  TempFolder folder;
};

TEST_P(SaveStoreDamagedFile, IsKeptAsideAndTheStoreStartsAfresh) {
  GetParam().damage(folder.Path());
  // Must be read after the damage and before Open, which moves these files aside.
  const auto originals = SaveFiles();
  {
    // Declared before the store, so it is destroyed after it and also collects what the store logs
    // while closing.
    LogCapture capture;
    SaveStore store;
    EXPECT_TRUE(store.Open(folder.Path()));
    EXPECT_FALSE(store.HasKey("Level1"));
    // Level1 and level1 differ only in case and hold different types; both must survive in the
    // fresh file.
    store.SetInt("Level1", 2);
    store.SetString("level1", "win");
    store.Flush();
    EXPECT_NE(capture.text.find("damaged"), std::string::npos) << capture.text;
  }

  const auto aside = NamesStartingWith(folder.Path(), "save.db.damaged-");
  ASSERT_FALSE(aside.empty());
  const std::string& kept = aside.front();  // the main file sorts before its companions
  for (const auto& [suffix, bytes] : originals) {
    SCOPED_TRACE("save.db" + suffix);
    // Companions keep their suffix after the new name, as in save.db.damaged-N-wal, because SQLite
    // looks for a log under the database's own name plus -wal.
    ASSERT_TRUE(fs::exists(folder / (kept + suffix)));
    // SQLite rebuilds the -shm index from the log whenever it opens a file; only the data counts.
    if (suffix == "-shm") continue;
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary strings on failure.
    EXPECT_TRUE(ReadBytes(folder / (kept + suffix)) == bytes) << "not kept byte for byte";
  }

  LogCapture capture;
  SaveStore reopened;
  ASSERT_TRUE(reopened.Open(folder.Path()));
  EXPECT_EQ(reopened.GetInt("Level1"), 2);
  EXPECT_EQ(reopened.GetString("level1"), "win");
  // An empty log shows that the replacement is an ordinary save file which is not set aside in
  // turn.
  EXPECT_EQ(capture.text, "");
  EXPECT_EQ(RawSaveFile(folder / "save.db").IntegrityCheck(), "ok");
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, SaveStoreDamagedFile, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveStoreDamage, EachDamagedFileIsKeptUnderItsOwnName) {
  TempFolder folder;
  LogCapture capture;
  const std::string first = Garbage(1000, 6);
  const std::string second = Garbage(1000, 7);
  // The store lives inside the loop body, so it is closed before the second round overwrites the
  // save.db that the first round created.
  for (const std::string& bytes : {first, second}) {
    WriteBytes(folder / "save.db", bytes);
    SaveStore store;
    EXPECT_TRUE(store.Open(folder.Path()));
  }
  std::vector<std::string> kept;
  for (const std::string& name : NamesStartingWith(folder.Path(), "save.db.damaged-"))
    kept.push_back(ReadBytes(folder / name));
  // Either order passes, since the names need only differ and need not sort by age.
  EXPECT_TRUE(kept == (std::vector<std::string>{first, second}) ||
              kept == (std::vector<std::string>{second, first}));
}

// Files the store did not write but can use as they are.
struct ForeignFileCase {
  const char* name;
  std::function<void(const fs::path& folder)> make;
};

void PrintTo(const ForeignFileCase& c, std::ostream* out) { *out << c.name; }

const ForeignFileCase kForeignFileCases[] = {
    {"EmptyFile", [](const fs::path& f) { WriteBytes(f / "save.db", ""); }},
    {"DatabaseWithoutTables", [](const fs::path& f) { MakeDatabase(f, "PRAGMA user_version = 3"); }},
    {"TableWithoutTheOneValueCheck",
     [](const fs::path& f) {
       // Same columns as the store's own table but no constraint that exactly one value is set;
       // the rows themselves obey that rule, so they must load.
       MakeDatabase(f,
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER,"
                    " text_value TEXT);"
                    "INSERT INTO prefs VALUES('Heart', 7, NULL), ('level2', NULL, 'win');");
     }},
};

class SaveStoreForeignFile : public ::testing::TestWithParam<ForeignFileCase> {};

TEST_P(SaveStoreForeignFile, OpensInPlace) {
  TempFolder folder;
  GetParam().make(folder.Path());
  // Only this case brings rows; in the others the same reads must give the defaults.
  const bool hasRows = std::string(GetParam().name) == "TableWithoutTheOneValueCheck";
  LogCapture capture;
  {
    SaveStore store;
    ASSERT_TRUE(store.Open(folder.Path()));
    EXPECT_EQ(store.GetInt("Heart"), hasRows ? 7 : 0);
    EXPECT_EQ(store.GetString("level2"), hasRows ? "win" : "");
    // No CommitFrame follows, so closing the store has to write this into the foreign file.
    store.SetInt("Hp", 110);
  }
  SaveStore reopened;
  ASSERT_TRUE(reopened.Open(folder.Path()));
  EXPECT_EQ(reopened.GetInt("Hp"), 110);
  // One capture spans both openings: neither the first use of the file nor the reopening may log
  // anything.
  EXPECT_EQ(capture.text, "");
  EXPECT_TRUE(NamesStartingWith(folder.Path(), "save.db.damaged").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveStoreForeignFile, ::testing::ValuesIn(kForeignFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveStoreDamage, RowsWithoutExactlyOneValueAreSkippedAndTheRestLoads) {
  TempFolder folder;
  // Apart from 'good', each row breaks the rule in its own way: two values, no value,
  // 1099511627776 (2 to the 40th, too large for 32 bits), and 2.5, which SQLite keeps as a real
  // even in an INTEGER column because converting it would lose the fraction.
  MakeDatabase(folder.Path(),
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER,"
               " text_value TEXT);"
               "INSERT INTO prefs VALUES('good', 4, NULL), ('both', 1, 'x'),"
               " ('neither', NULL, NULL), ('tooLarge', 1099511627776, NULL), ('real', 2.5, NULL);");
  LogCapture capture;
  {
    SaveStore store;
    ASSERT_TRUE(store.Open(folder.Path()));
    EXPECT_EQ(store.GetInt("good"), 4);
    for (const char* key : {"both", "neither", "tooLarge", "real"}) {
      SCOPED_TRACE(key);
      EXPECT_FALSE(store.HasKey(key));
      EXPECT_NE(capture.text.find(std::string("\"") + key + "\""), std::string::npos);
    }
    store.SetInt("both", 5);  // a write repairs the row
  }
  // Bad rows cost only themselves; the file stays in place.
  EXPECT_TRUE(NamesStartingWith(folder.Path(), "save.db.damaged").empty());
  SaveStore reopened;
  ASSERT_TRUE(reopened.Open(folder.Path()));
  EXPECT_EQ(reopened.GetInt("both"), 5);
}

struct UnusableCase {
  const char* name;
  // Prepares the trap and returns the folder to open.
  std::function<fs::path(const fs::path& root)> prepare;
};

void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }

// Both traps rest on a name being taken by the wrong kind of entry, not on permissions, so they
// also work when the tests run as root.
const UnusableCase kUnusableCases[] = {
    {"FolderBelowAFile",
     [](const fs::path& root) {
       WriteBytes(root / "taken", "a file, not a folder");
       return root / "taken" / "saves";
     }},
    {"SaveFileIsAFolder",
     [](const fs::path& root) {
       fs::create_directory(root / "save.db");
       return root;
     }},
};

class SaveStoreUnusableFolder : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(SaveStoreUnusableFolder, KeepsWorkingInMemory) {
  TempFolder root;
  const fs::path folder = GetParam().prepare(root.Path());
  LogCapture capture;
  SaveStore store;
  // A false result means that nothing will be saved, not that the store is unusable.
  EXPECT_FALSE(store.Open(folder));
  EXPECT_NE(capture.text.find("memory only"), std::string::npos) << capture.text;

  store.SetInt("Heart", 9);
  // CommitFrame and Flush must accept having no file and must not drop the values held in memory.
  store.CommitFrame();
  store.SetString("level1", "win");
  store.Flush();
  EXPECT_EQ(store.GetInt("Heart"), 9);
  EXPECT_EQ(store.GetString("level1"), "win");
  EXPECT_TRUE(NamesStartingWith(root.Path(), "save.db.damaged").empty());
  // This and the next check make sure that whatever blocked the store was left alone. Each holds
  // trivially in the case that did not create that entry, as ReadBytes gives an empty string for a
  // missing file.
  EXPECT_TRUE(ReadBytes(root / "taken").empty() || fs::is_regular_file(root / "taken"));
  EXPECT_TRUE(!fs::exists(root / "save.db") || fs::is_directory(root / "save.db"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveStoreUnusableFolder, ::testing::ValuesIn(kUnusableCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
