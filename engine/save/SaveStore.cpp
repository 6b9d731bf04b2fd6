/*
 * Keeps every value in a map in memory and mirrors changes to the database through a queue of
 * pending writes. SetInt, SetString and DeleteKey change the map and then queue the key, while the
 * getters read only the map. CommitQueued hands the queue to the database, and Flush adds a
 * checkpoint if anything was committed since the last successful one. Without a database nothing
 * is queued and the map does all the work.
 */
#include "engine/save/SaveStore.h"

#include "engine/platform/Log.h"
#include "engine/save/SaveDatabase.h"

namespace engine {

SaveStore::SaveStore() = default;

SaveStore::~SaveStore() { Close(); }

bool SaveStore::Open(const std::filesystem::path& folder) {
  Close();
  values.clear();
  database = SaveDatabase::Open(folder, std::filesystem::path(kFileName), values);
  if (!database) log::Warn("save: progress is kept in memory only and is lost when the game ends");
  return database != nullptr;
}

void SaveStore::Close() {
  Flush();
  database.reset();
  // Writes that the flush above could not commit are dropped here, so they cannot end up in the
  // next file opened.
  queued.clear();
  hasUncheckpointedCommits = false;
  lastCommitFailed = false;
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
  if (!database) return;
  // A later write replaces an earlier one of the same key: SetInt and then DeleteKey within one
  // frame leave a single entry, the deletion.
  queued.insert_or_assign(std::string(key), std::move(value));
}

void SaveStore::CommitFrame() { CommitQueued(); }

void SaveStore::Flush() {
  CommitQueued();
  if (!database || !hasUncheckpointedCommits) return;
  // A failed checkpoint leaves the flag set, so the next Flush tries again even when nothing new
  // is queued.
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
