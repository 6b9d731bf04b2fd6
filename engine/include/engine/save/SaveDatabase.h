#pragma once
// The save store's SQLite file; used by SaveStore only.
//
// One table, prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT), exactly one
// of the two values set in each row. The file runs in WAL mode with synchronous=NORMAL: a commit
// appends to save.db-wal without waiting for the disk (about 0.03 ms), and a crash of the process
// never loses a commit or leaves half of one. Durability against a power loss comes from
// Checkpoint(), which syncs the WAL, copies it into save.db and syncs that.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/save/SaveValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SaveDatabase {
 public:
  // Opens or creates folder/fileName and fills `values` with its rows. A file that is not a
  // database, is corrupt or holds other tables is moved aside (see MoveDamagedFileAside) and a
  // fresh one takes its place. Returns nullptr, with a logged warning, when no file can be used.
  static std::unique_ptr<SaveDatabase> Open(const std::filesystem::path& folder,
                                            const std::filesystem::path& fileName,
                                            SaveValues& values);
  // Reads folder/fileName without writing anything (the folder or file is write-protected, the
  // disk is full): fills `values` and returns true when the file holds our table (or is empty),
  // false when it cannot be read at all or is not ours; `values` is then left empty.
  static bool ReadOnly(const std::filesystem::path& folder, const std::filesystem::path& fileName,
                       SaveValues& values);
  ~SaveDatabase();
  SaveDatabase(const SaveDatabase&) = delete;
  SaveDatabase& operator=(const SaveDatabase&) = delete;

  // Applies every write in one transaction. Returns why it failed (and was rolled back), or
  // nothing on success.
  std::optional<std::string> Commit(const SaveWrites& writes);

  // Makes every commit so far durable and puts it into the main file. False, with a logged
  // warning, when another connection's open read kept part of the WAL out.
  bool Checkpoint();

 private:
  // Throws (inside SaveDatabase.cpp only) when the file cannot be used.
  static std::unique_ptr<SaveDatabase> OpenFile(const std::filesystem::path& file,
                                                SaveValues& values);

  explicit SaveDatabase(sqlite3* connection);
  void PrepareStatements();
  void Write(const std::string& key, const SaveValue& value);
  void Erase(const std::string& key);

  sqlite3* connection;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
};

}  // namespace engine
