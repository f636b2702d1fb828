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
                                                             PreferenceMap& values, std::string& error) {
  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    error = handle ? Failure(handle, "open") : "open: out of memory";
    sqlite3_close(handle);
    return nullptr;
  }
  std::unique_ptr<PreferenceDatabase> db(new PreferenceDatabase(handle));
  if (!Exec(handle, kCreateTable, error) || !db->Check(error) || !db->ReadAll(values, error)) return nullptr;
  return db;
}

PreferenceDatabase::~PreferenceDatabase() { sqlite3_close(db_); }

bool PreferenceDatabase::Check(std::string& error) {
  Statement check(db_, "PRAGMA quick_check");
  if (!check.Prepared() || sqlite3_step(check.get()) != SQLITE_ROW) {
    error = Failure(db_, "quick_check");
    return false;
  }
  std::string verdict = ColumnText(check.get(), 0);
  if (verdict == "ok") return true;
  error = "quick_check: " + verdict;
  return false;
}

bool PreferenceDatabase::ReadAll(PreferenceMap& values, std::string& error) {
  Statement select(db_, "SELECT key, type, value FROM preferences");
  if (!select.Prepared()) {
    error = Failure(db_, "read");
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
  return false;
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
