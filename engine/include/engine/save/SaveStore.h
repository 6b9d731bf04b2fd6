#pragma once
// The player's saved progress: a persistent key/value store of 32-bit integers and texts.
//
// Reads come from memory and writes are visible to readers at once. The file only changes when
// the engine commits: CommitFrame() at the end of every frame writes everything since the last
// commit in one transaction, so the keys of one event are saved together or not at all, whatever
// moment the process dies. Flush() commits at once and makes the file durable.
//
// Keys are case-sensitive and may be any text; they never become part of SQL. A key holds one type
// at a time: writing an integer over a text key (or the reverse) replaces the value and its type.
// Reading with the other type sees the key as missing for that type: GetInt yields its default and
// GetString yields "". HasKey is true whatever the type.
//
// Nothing here fails in a way the caller must handle. A damaged save file is moved aside (kept,
// never deleted) and the store starts from defaults. A file that cannot be written (a
// write-protected folder or file, a full disk) is read without writing, so the saved progress
// still shows; every write since is kept and the file is tried again every few seconds and at
// every flush, and the first commit that works saves them all. savingFails() tells the game, so
// it can tell the player. These cases log a developer warning.
//
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/SaveValue.h"

namespace engine {

class SaveDatabase;

class SaveStore {
 public:
  // The file's name inside the folder given to Open.
  static constexpr std::string_view kFileName = "save.db";

  // An empty store in memory only, until Open.
  SaveStore();
  // Flushes what is still queued.
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // Flushes and closes any file open before, creates the folder if missing, and loads
  // folder/save.db, replacing everything in memory with its contents. Returns true when the
  // store is backed by the file, false when the file cannot be written for now (its contents
  // are then loaded read-only where that is possible, and writing is retried).
  bool Open(const std::filesystem::path& folder);

  // True while an opened store cannot write its file: opening it for writing failed and no
  // retry has worked yet, or the last commit failed. Never true for a store that was not opened.
  bool savingFails() const { return folder_.has_value() && (!database || lastCommitFailed); }

  // How many commits (frames) pass between attempts to open a file that could not be written.
  static constexpr int kCommitsBetweenReopens = 300;

  void SetInt(std::string_view key, std::int32_t value);
  void SetString(std::string_view key, std::string_view value);

  // A missing key, or one that holds a text, yields 0 or the given default.
  std::int32_t GetInt(std::string_view key) const;
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
  // A missing key, or one that holds an integer, yields "".
  std::string GetString(std::string_view key) const;

  bool HasKey(std::string_view key) const;
  // Deleting a missing key does nothing.
  void DeleteKey(std::string_view key);

  // Commits every write since the last commit in one transaction; nothing queued, no transaction.
  // The engine calls this once at the end of every frame. A commit that fails stays queued and is
  // tried again on the next call.
  void CommitFrame();
  // Commits at once and waits until the file holds everything written so far, so that it survives
  // a power loss (and save.db alone, without its -wal file, is a complete copy).
  void Flush();

 private:
  void Queue(std::string_view key, std::optional<SaveValue> value);
  void CommitQueued();
  // Opens the file for writing again when it is due (or at once); true when it is open.
  bool Reopen(bool now);
  void Close();

  SaveValues values;
  SaveWrites queued;
  std::unique_ptr<SaveDatabase> database;
  bool hasUncheckpointedCommits = false;
  bool lastCommitFailed = false;
  std::optional<std::filesystem::path> folder_;  // set by Open
  int commitsUntilReopen_ = 0;
  bool mayWrite_ = true;  // false when a file exists that could not even be read
};

}  // namespace engine
