#include "engine/storage/PreferenceDatabase.h"

#include <sqlite3.h>

#include <bit>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)";

// The stored type names, in the order of the alternatives of PreferenceValue.
// A float is stored as its 32-bit pattern: exact, and NaN survives (SQLite
// would store a NaN real as NULL).
constexpr const char* kTypeNames[] = {"int", "float", "string"};

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Prepared() const { return rc_ == SQLITE_OK; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

std::string Failure(sqlite3* db, const std::string& what) { return what + ": " + sqlite3_errmsg(db); }

// The kind of fault of the last failed call on `db`. Besides what SQLite
// calls not a database or corrupt, a file whose contents its checks cannot
// even reach (a schema format it does not know, no table of ours) fails the
// check of the file; busy, locked, I/O and permission faults are the
// place's, not the file's.
OpenFault FaultOf(sqlite3* db) {
  switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
      return OpenFault::Damaged;
    default:
      return OpenFault::Unavailable;
  }
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error = Failure(db, sql);
  return false;
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

// The value of the current row, or nothing when its type is unknown or its
// value is not of the type the row names.
std::optional<PreferenceValue> ColumnValue(sqlite3_stmt* stmt, const std::string& type) {
  int storage = sqlite3_column_type(stmt, 2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
    if (std::in_range<int32_t>(v)) return static_cast<int32_t>(v);
  }
  if (type == "float" && storage == SQLITE_INTEGER) {
    sqlite3_int64 bits = sqlite3_column_int64(stmt, 2);
    if (std::in_range<uint32_t>(bits)) return std::bit_cast<float>(static_cast<uint32_t>(bits));
  }
  if (type == "string" && storage == SQLITE_TEXT) return ColumnText(stmt, 2);
  return std::nullopt;
}

}  // namespace

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Open(const std::filesystem::path& file,
                                                             std::chrono::milliseconds busyWait, PreferenceMap& values,
                                                             std::string& error, OpenFault& fault) {
  fault = OpenFault::None;
  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    error = handle ? Failure(handle, "open") : "open: out of memory";
    fault = handle ? FaultOf(handle) : OpenFault::Unavailable;
    sqlite3_close(handle);
    return nullptr;
  }
  sqlite3_busy_timeout(handle, static_cast<int>(busyWait.count()));
  std::unique_ptr<PreferenceDatabase> db(new PreferenceDatabase(handle));
  // A file SQLite only reads cannot take the table; whether it has one
  // already, the read below tells.
  if (!Exec(handle, kCreateTable, error) && (sqlite3_errcode(handle) & 0xff) != SQLITE_READONLY) {
    fault = FaultOf(handle);
    return nullptr;
  }
  // Rows first, so that what can be read of a damaged file is at hand.
  if (!db->ReadAll(values, error, fault) || !db->Check(error, fault)) return nullptr;
  return db;
}

PreferenceDatabase::~PreferenceDatabase() { sqlite3_close(db_); }

bool PreferenceDatabase::Check(std::string& error, OpenFault& fault) {
  // The whole check, indexes against their tables included: a file that
  // passes only the quick one can still fail every later write.
  Statement check(db_, "PRAGMA integrity_check(1)");
  if (!check.Prepared() || sqlite3_step(check.get()) != SQLITE_ROW) {
    error = Failure(db_, "integrity_check");
    fault = FaultOf(db_);
    return false;
  }
  std::string verdict = ColumnText(check.get(), 0);
  if (verdict == "ok") return true;
  error = "integrity_check: " + verdict;
  fault = OpenFault::Damaged;
  return false;
}

bool PreferenceDatabase::ReadAll(PreferenceMap& values, std::string& error, OpenFault& fault) {
  Statement select(db_, "SELECT key, type, value FROM preferences");
  if (!select.Prepared()) {
    error = Failure(db_, "read");
    fault = FaultOf(db_);  // a table of that name without our columns is another program's
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key = ColumnText(select.get(), 0);
    std::string type = ColumnText(select.get(), 1);
    if (auto value = ColumnValue(select.get(), type)) {
      values.insert_or_assign(std::move(key), std::move(*value));
    } else {
      Log::Warning("Preferences: skipping the unreadable entry \"" + key + "\" of type \"" + type + "\"");
    }
  }
  if (rc == SQLITE_DONE) return true;
  error = Failure(db_, "read");
  fault = FaultOf(db_);
  return false;
}

bool PreferenceDatabase::CanWrite(std::string& error) {
  if (sqlite3_db_readonly(db_, "main") == 1) {
    error = "SQLite keeps the file read-only";
    return false;
  }
  // Setting the user version to its own value is a real write: SQLite takes
  // the write lock and opens its journal; the rollback leaves the file as
  // it was.
  int userVersion = 0;
  {
    Statement version(db_, "PRAGMA user_version");
    if (!version.Prepared() || sqlite3_step(version.get()) != SQLITE_ROW) {
      error = Failure(db_, "user_version");
      return false;
    }
    userVersion = sqlite3_column_int(version.get(), 0);
  }
  const std::string rewrite = "PRAGMA user_version = " + std::to_string(userVersion);
  bool ok = Exec(db_, "BEGIN IMMEDIATE", error) && Exec(db_, rewrite.c_str(), error);
  // Busy past the busy wait tells nothing about the file: a later write
  // waits again.
  const int code = sqlite3_errcode(db_) & 0xff;
  if (!ok && (code == SQLITE_BUSY || code == SQLITE_LOCKED)) ok = true;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

bool PreferenceDatabase::Write(bool clearFirst, const PreferenceChanges& changes, std::string& error) {
  if (!Exec(db_, "BEGIN IMMEDIATE", error)) return false;
  bool ok = !clearFirst || Exec(db_, "DELETE FROM preferences", error);
  if (ok) {
    Statement upsert(db_, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
    Statement erase(db_, "DELETE FROM preferences WHERE key = ?1");
    ok = upsert.Prepared() && erase.Prepared();
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
      const auto& [key, value] = *it;
      sqlite3_stmt* stmt = value ? upsert.get() : erase.get();
      sqlite3_reset(stmt);
      BindText(stmt, 1, key);
      if (value) {
        sqlite3_bind_text(stmt, 2, kTypeNames[value->index()], -1, SQLITE_STATIC);
        if (auto* i = std::get_if<int32_t>(&*value)) sqlite3_bind_int(stmt, 3, *i);
        if (auto* f = std::get_if<float>(&*value)) sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f));
        if (auto* s = std::get_if<std::string>(&*value)) BindText(stmt, 3, *s);
      }
      ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    if (!ok) error = Failure(db_, "write");
  }
  if (ok && Exec(db_, "COMMIT", error)) return true;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace engine
