/*
 * Keeps saved progress as key/value pairs in memory and copies changes to a SQLite file in
 * batches. Getters read only the in-memory map; setters and deletes change that map at once and
 * queue the same change for the next commit. CommitFrame writes the queue, while Flush also asks
 * SQLite to move committed data into the main file. When the file cannot be opened, the store
 * carries on in memory and tries again later, unless the file exists but could not be read.
 */
#include "engine/save/SaveStore.h"

#include "engine/platform/Log.h"
#include "engine/save/SaveDatabase.h"

namespace engine {

SaveStore::SaveStore() = default;

SaveStore::~SaveStore() { Close(); }

bool SaveStore::Open(const std::filesystem::path& folder) {
  // Close must come first: its flush still needs the previous folder and database. It leaves the
  // in-memory values alone, so they are cleared here.
  Close();
  values.clear();
  folder_ = folder;
  database = SaveDatabase::Open(folder, std::filesystem::path(kFileName), values);
  if (database) return true;
  commitsUntilReopen_ = kCommitsBetweenReopens;
  const std::filesystem::path file = folder / kFileName;
  std::error_code ignored;
  if (SaveDatabase::ReadOnly(folder, std::filesystem::path(kFileName), values)) {
    log::Warn("save: {} cannot be written; the saved progress is read from it and saving is retried", file.string());
  } else if (!std::filesystem::exists(file, ignored)) {
    log::Warn("save: progress is kept in memory only until the save file can be written");
  } else {
    // Progress this run started from nothing must never be written over a file that may hold
    // more; that file is left as it is.
    mayWrite_ = false;
    log::Warn("save: {} can be neither read nor written; progress is kept in memory only", file.string());
  }
  return false;
}

void SaveStore::Close() {
  Flush();
  database.reset();
  queued.clear();
  hasUncheckpointedCommits = false;
  lastCommitFailed = false;
  folder_.reset();
  mayWrite_ = true;
}

bool SaveStore::Reopen(bool now) {
  if (database) return true;
  // Only per-frame calls count down to the next try; Flush passes now = true and tries at once.
  // With the counter at 3, two calls return false and the third tries.
  if (!folder_ || !mayWrite_ || (!now && --commitsUntilReopen_ > 0)) return false;
  commitsUntilReopen_ = kCommitsBetweenReopens;
  // What the file holds now is what was loaded from it; memory and the queued writes are newer.
  SaveValues onFile;
  database = SaveDatabase::Open(*folder_, std::filesystem::path(kFileName), onFile);
  if (database) log::Info("save: the save file can be written again");
  return database != nullptr;
}

void SaveStore::SetInt(std::string_view key, std::int32_t value) {
  values.insert_or_assign(std::string(key), SaveValue(value));
  Queue(key, SaveValue(value));
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  values.insert_or_assign(std::string(key), SaveValue(std::string(value)));
  Queue(key, SaveValue(std::string(value)));
}

std::int32_t SaveStore::GetInt(std::string_view key) const { return GetInt(key, 0); }

std::int32_t SaveStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const auto* number = std::get_if<std::int32_t>(&it->second);
  // A key that holds text counts as missing here and gives the default.
  return number ? *number : defaultValue;
}

std::string SaveStore::GetString(std::string_view key) const {
  auto it = values.find(key);
  if (it == values.end()) return {};
  const auto* text = std::get_if<std::string>(&it->second);
  return text ? *text : std::string();
}

bool SaveStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void SaveStore::DeleteKey(std::string_view key) {
  auto it = values.find(key);
  if (it == values.end()) return;
  values.erase(it);
  Queue(key, std::nullopt);
}

void SaveStore::Queue(std::string_view key, std::optional<SaveValue> value) {
  if (!folder_) return;
  // One entry per key, the last change winning: setting a key to 1, then 2, then deleting it
  // leaves a single delete.
  queued.insert_or_assign(std::string(key), std::move(value));
}

void SaveStore::CommitFrame() {
  if (Reopen(false)) CommitQueued();
}

void SaveStore::Flush() {
  if (!Reopen(true)) return;
  CommitQueued();
  // Commits from earlier frames are checkpointed even if the commit just above failed. The flag
  // stays set after an incomplete checkpoint, so the next Flush tries again with nothing newly
  // queued.
  if (!database || !hasUncheckpointedCommits) return;
  if (database->Checkpoint()) hasUncheckpointedCommits = false;
}

void SaveStore::CommitQueued() {
  if (!database || queued.empty()) return;
  if (auto failure = database->Commit(queued)) {
    // Keep the writes queued for the next commit; warn once, not every frame.
    if (!lastCommitFailed) log::Warn("save: could not save progress, will retry: {}", *failure);
    lastCommitFailed = true;
    return;
  }
  queued.clear();
  hasUncheckpointedCommits = true;
  if (lastCommitFailed) log::Info("save: saving works again");
  lastCommitFailed = false;
}

}  // namespace engine
