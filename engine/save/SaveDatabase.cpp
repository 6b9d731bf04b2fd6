#include "engine/save/SaveDatabase.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/save/DamagedFile.h"

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT,"
    " CHECK ((int_value IS NULL) <> (text_value IS NULL)))";

// A failed SQLite call. isDamage tells a broken file, which is moved aside, from one that cannot
// be used right now (locked, unwritable, disk full), which must be left exactly as it is.
struct SqlFailure {
  std::string message;
  bool isDamage;
};

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void Check(sqlite3* connection, int code, std::string_view what) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  throw SqlFailure{fmt::format("{}: {}", what, sqlite3_errmsg(connection)), IsDamage(code)};
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* connection, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr), sql);
  return Statement(statement, &sqlite3_finalize);
}

void Exec(sqlite3* connection, const char* sql) {
  Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), sql);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The first column of the first row, or "" when there is no row.
std::string QueryText(sqlite3* connection, const char* sql) {
  Statement statement = Prepare(connection, sql);
  const int code = sqlite3_step(statement.get());
  Check(connection, code, sql);
  return code == SQLITE_ROW ? ColumnText(statement.get(), 0) : std::string();
}

// True for a brand-new file (no tables yet), false for one that holds our table. A file that holds
// anything else is another program's database, or ours damaged, and is never written into.
bool NeedsTable(sqlite3* connection) {
  using Columns = std::vector<std::pair<std::string, int>>;  // name, position in the primary key
  const Columns expected = {{"key", 1}, {"int_value", 0}, {"text_value", 0}};
  Statement info = Prepare(connection, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
  Columns found;
  int code;
  while ((code = sqlite3_step(info.get())) == SQLITE_ROW)
    found.emplace_back(ColumnText(info.get(), 0), sqlite3_column_int(info.get(), 1));
  Check(connection, code, "reading the table layout");
  if (found == expected) return false;
  if (found.empty() && QueryText(connection, "SELECT count(*) FROM sqlite_master") == "0") return true;
  throw SqlFailure{"it does not hold the table prefs(key, int_value, text_value)", true};
}

// Rows that break the one-value rule can only come from a file edited by hand (our table checks
// it, older files may lack the check); they are skipped, not guessed at.
void AddRow(sqlite3_stmt* row, SaveValues& values) {
  std::string key = ColumnText(row, 0);
  const int intType = sqlite3_column_type(row, 1);
  const int textType = sqlite3_column_type(row, 2);
  if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
    const sqlite3_int64 number = sqlite3_column_int64(row, 1);
    if (number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max()) {
      values.insert_or_assign(std::move(key), SaveValue(static_cast<std::int32_t>(number)));
      return;
    }
  } else if (intType == SQLITE_NULL && textType != SQLITE_NULL) {
    values.insert_or_assign(std::move(key), SaveValue(ColumnText(row, 2)));
    return;
  }
  log::Warn("save: skipped the key \"{}\": its row holds no single valid value", key);
}

void LoadRows(sqlite3* connection, SaveValues& values) {
  Statement select = Prepare(connection, "SELECT key, int_value, text_value FROM prefs");
  int code;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) AddRow(select.get(), values);
  Check(connection, code, "reading the saved keys");
}

void Step(sqlite3* connection, sqlite3_stmt* statement, std::string_view what) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  Check(connection, code, what);
}

}  // namespace

std::unique_ptr<SaveDatabase> SaveDatabase::Open(const std::filesystem::path& folder,
                                                 const std::filesystem::path& fileName,
                                                 SaveValues& values) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    log::Warn("save: cannot create the folder {}: {}", folder.string(), error.message());
    return nullptr;
  }
  const std::filesystem::path file = folder / fileName;
  std::string damage;
  try {
    return OpenFile(file, values);
  } catch (const SqlFailure& failure) {
    values.clear();
    if (!failure.isDamage) {
      log::Warn("save: cannot use {}: {}", file.string(), failure.message);
      return nullptr;
    }
    damage = failure.message;
  }
  std::string moveError;
  const auto aside = MoveDamagedFileAside(file, moveError);
  if (!aside) {
    log::Warn("save: {} is damaged ({}) and could not be moved aside: {}", file.string(), damage,
              moveError);
    return nullptr;
  }
  log::Warn("save: {} is damaged ({}); kept it as {} and started from defaults", file.string(),
            damage, aside->string());
  try {
    return OpenFile(file, values);
  } catch (const SqlFailure& failure) {
    values.clear();
    log::Warn("save: cannot create a fresh {}: {}", file.string(), failure.message);
    return nullptr;
  }
}

namespace {

// A file: URI for SQLite, with the characters a URI gives a meaning percent-encoded.
std::string FileUri(const std::filesystem::path& file, const char* query) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c > 0x7e) uri += fmt::format("%{:02X}", c);
    else uri += static_cast<char>(c);
  }
  return uri + query;
}

// Reads every row through a connection opened with `flags`; throws SqlFailure when it cannot.
void ReadRowsOnly(const std::string& name, int flags, SaveValues& values) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(connection, &sqlite3_close);
  Check(connection, code, "opening to read");
  if (QueryText(connection, "PRAGMA quick_check") != "ok") throw SqlFailure{"its integrity check failed", true};
  if (!NeedsTable(connection)) LoadRows(connection, values);
}

}  // namespace

bool SaveDatabase::ReadOnly(const std::filesystem::path& folder, const std::filesystem::path& fileName,
                            SaveValues& values) {
  const std::filesystem::path file = folder / fileName;
  if (!std::filesystem::is_regular_file(file)) return false;
  // A plain read-only connection sees commits still in the write-ahead log, but needs to write
  // its index beside the file; where nothing can be written, the file is read as it stands
  // (complete up to the last flush, which every pause and quit makes).
  const std::string plain = file.string();
  const std::string immutable = FileUri(file, "?immutable=1");
  const std::pair<const std::string*, int> attempts[] = {
      {&plain, SQLITE_OPEN_READONLY}, {&immutable, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}};
  for (const auto& [name, flags] : attempts) {
    try {
      values.clear();
      ReadRowsOnly(*name, flags, values);
      return true;
    } catch (const SqlFailure& failure) {
      log::Info("save: reading {} without writing: {}", file.string(), failure.message);
    }
  }
  values.clear();
  return false;
}

std::unique_ptr<SaveDatabase> SaveDatabase::OpenFile(const std::filesystem::path& file,
                                                     SaveValues& values) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &connection,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<SaveDatabase> database(new SaveDatabase(connection));
  Check(connection, code, "opening");
  // SQLite quietly opens a write-protected file for reading only, and that connection would
  // never write, even once the file can be written again.
  if (sqlite3_db_readonly(connection, "main") == 1) throw SqlFailure{"the file is write-protected", false};
  // Until the file has proved sound, nothing may be written into it, not even by closing it.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (QueryText(connection, "PRAGMA quick_check") != "ok")
    throw SqlFailure{"its integrity check failed", true};
  const bool needsTable = NeedsTable(connection);
  if (QueryText(connection, "PRAGMA journal_mode=WAL") != "wal")
    log::Warn("save: {} cannot use a write-ahead log; commits will be slower", file.string());
  Exec(connection, "PRAGMA synchronous=NORMAL");
  if (needsTable) Exec(connection, kCreateTable);
  LoadRows(connection, values);
  database->PrepareStatements();
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return database;
}

SaveDatabase::SaveDatabase(sqlite3* connection) : connection(connection) {}

SaveDatabase::~SaveDatabase() {
  sqlite3_finalize(upsert);
  sqlite3_finalize(erase);
  // The last connection to close checkpoints the WAL into save.db and removes it.
  sqlite3_close(connection);
}

void SaveDatabase::PrepareStatements() {
  upsert = Prepare(connection,
                   "INSERT INTO prefs(key, int_value, text_value) VALUES(?1, ?2, ?3)"
                   " ON CONFLICT(key) DO UPDATE SET"
                   " int_value = excluded.int_value, text_value = excluded.text_value")
               .release();
  erase = Prepare(connection, "DELETE FROM prefs WHERE key = ?1").release();
}

std::optional<std::string> SaveDatabase::Commit(const SaveWrites& writes) {
  try {
    Exec(connection, "BEGIN IMMEDIATE");
    for (const auto& [key, value] : writes) {
      if (value) Write(key, *value);
      else Erase(key);
    }
    Exec(connection, "COMMIT");
    return std::nullopt;
  } catch (const SqlFailure& failure) {
    // Harmless when the failure already ended the transaction.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return failure.message;
  }
}

void SaveDatabase::Write(const std::string& key, const SaveValue& value) {
  sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(upsert, 2, *number);
    sqlite3_bind_null(upsert, 3);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_null(upsert, 2);
    sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  Step(connection, upsert, "saving a key");
}

void SaveDatabase::Erase(const std::string& key) {
  sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Step(connection, erase, "deleting a key");
}

bool SaveDatabase::Checkpoint() {
  // In WAL mode a checkpoint syncs the log before copying it into the main file and syncs the
  // main file after, even with synchronous=NORMAL.
  int logFrames = 0;
  int copiedFrames = 0;
  const int code = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                             &logFrames, &copiedFrames);
  if (code == SQLITE_OK && logFrames == copiedFrames) return true;
  log::Warn("save: flushing to disk is incomplete ({} of {} pages): {}", copiedFrames, logFrames,
            sqlite3_errmsg(connection));
  return false;
}

}  // namespace engine
