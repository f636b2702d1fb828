#pragma once
// The SQLite file behind the preference store: one table of (key, type,
// value) rows, read whole at open and written in batches, each batch one
// transaction. Keys and values only ever travel as bound parameters.
//
// A file that another connection holds locked is waited for (the busy wait)
// on every statement, at open and at each write.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;

namespace engine {

// One stored preference: an int, a float or a string.
using PreferenceValue = std::variant<int32_t, float, std::string>;
using PreferenceMap = std::unordered_map<std::string, PreferenceValue>;
// Changes waiting for a flush: a value to write, or nothing for a deleted key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

// Why a database did not open.
enum class OpenFault {
  None,
  // SQLite calls the file not a database or corrupt, its integrity check
  // fails or cannot be run on it (a schema format SQLite does not know), or
  // it holds no table of preferences: it cannot be used as it is.
  Damaged,
  // Anything else: busy or locked past the busy wait, a folder in its place,
  // no permission, an I/O error. The file may be sound; leave it alone.
  Unavailable,
};

class PreferenceDatabase {
 public:
  // Opens (or creates) the database at `file`, or an in-memory one for the
  // path ":memory:", reads every row into `values` and checks it. Returns
  // nullptr with a message in `error` and the kind of fault in `fault` when
  // the file cannot be opened, read or checked as a preference database;
  // `values` then holds the rows that could be read.
  static std::unique_ptr<PreferenceDatabase> Open(const std::filesystem::path& file, std::chrono::milliseconds busyWait,
                                                  PreferenceMap& values, std::string& error, OpenFault& fault);
  ~PreferenceDatabase();
  PreferenceDatabase(const PreferenceDatabase&) = delete;
  PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

  // In one transaction: removes every row first when `clearFirst`, then
  // applies `changes`. Either all of it is stored or none of it (false, with
  // a message in `error`).
  bool Write(bool clearFirst, const PreferenceChanges& changes, std::string& error);

  // Whether a write can be stored: starts a write that changes nothing and
  // takes it back. False, with the reason, for a file SQLite keeps read-only
  // (a damaged header, no permission) or whose folder takes no journal.
  bool CanWrite(std::string& error);

 private:
  explicit PreferenceDatabase(sqlite3* db) : db_(db) {}
  bool Check(std::string& error, OpenFault& fault);
  bool ReadAll(PreferenceMap& values, std::string& error, OpenFault& fault);

  sqlite3* db_;
};

}  // namespace engine
