/*
 * Opens its own SQLite connection beside the store's, so a test sees what was committed and not
 * what the store holds in memory, and can also write or lock the file from outside. Queries go
 * through Prepare, whose callers finalize the statement, and SQL that fails to prepare or execute
 * becomes a runtime_error. DataVersion values are comparable only when they come from the same
 * object, since SQLite counts them per connection.
 */
#pragma once
// A plain SQLite connection to a save file, to look at what is really on disk (and to make files
// the store did not write).
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine::testing {

// An empty optional stands for SQL NULL, so a stored 0 or "" differs from no value.
struct RawRow {
  std::optional<std::int64_t> intValue;
  std::optional<std::string> textValue;
  bool operator==(const RawRow&) const = default;
};

class RawSaveFile {
 public:
  enum class Mode { ReadOnly, ReadWrite };

  // ReadOnly needs an existing file, while ReadWrite creates a missing one.
  explicit RawSaveFile(const std::filesystem::path& file, Mode mode = Mode::ReadOnly) {
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                             : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(file.c_str(), &connection, flags, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + file.string());
  }
  // sqlite3_close refuses to close while statements are open, so the queries finalize theirs
  // before returning.
  ~RawSaveFile() { sqlite3_close(connection); }
  RawSaveFile(const RawSaveFile&) = delete;
  RawSaveFile& operator=(const RawSaveFile&) = delete;

  void Execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      // Copied first, because the message belongs to SQLite and is freed on the next line.
      std::string text = message ? message : "?";
      sqlite3_free(message);
      throw std::runtime_error(sql + ": " + text);
    }
  }

  // The first column of the first row as text, "" when there is none.
  std::string QueryText(const std::string& sql) {
    sqlite3_stmt* statement = Prepare(sql);
    std::string result;
    // The column text lives only as long as the statement's current row, so it is copied before
    // the finalize.
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return result;
  }

  std::map<std::string, RawRow> Rows() {
    sqlite3_stmt* statement = Prepare("SELECT key, int_value, text_value FROM prefs");
    std::map<std::string, RawRow> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      RawRow row;
      // The type is checked first because sqlite3_column_int64 reads NULL as 0.
      if (sqlite3_column_type(statement, 1) != SQLITE_NULL)
        row.intValue = sqlite3_column_int64(statement, 1);
      if (sqlite3_column_type(statement, 2) != SQLITE_NULL)
        row.textValue = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
      rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = row;
    }
    sqlite3_finalize(statement);
    return rows;
  }

  std::string IntegrityCheck() { return QueryText("PRAGMA integrity_check"); }

  // Changes whenever another connection has committed since the last call.
  std::int64_t DataVersion() { return std::stoll(QueryText("PRAGMA data_version")); }

 private:
  // The caller owns the returned statement and must finalize it.
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
      throw std::runtime_error(sql + ": " + sqlite3_errmsg(connection));
    return statement;
  }

  sqlite3* connection = nullptr;
};

}  // namespace engine::testing
