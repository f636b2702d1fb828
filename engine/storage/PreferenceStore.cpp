/*
 * Keeps every preference in a map in memory and answers reads from it alone, while writes go both
 * to that map and to a list of pending changes. Flush hands the pending changes to the database
 * and empties the list once they are written. Opening loads the map from the file; a damaged or
 * unwritable file is set aside, replaced by a fresh one and opened again. Each path that ends
 * without a usable file leads to NotSaved, which builds on InMemory, so callers get a store in
 * every case.
 */
#include "engine/storage/PreferenceStore.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/FileAside.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<PreferenceDatabase> OpenDatabase(const fs::path& file, std::chrono::milliseconds busyWait,
                                                 PreferenceMap& values, std::string& error, OpenFault& fault) {
  // The same map is passed in again when a replaced file is reopened, so entries from the first
  // attempt are dropped before the new read.
  values.clear();
  return PreferenceDatabase::Open(file, busyWait, values, error, fault);
}

// Puts a fresh file holding `values` in the place of `file`, which is kept
// as "<name>.<reason>-<time stamp>". False, with `file` as it was, when the
// fresh file cannot be made.
bool ReplaceByACopy(const fs::path& file, const PreferenceMap& values, std::chrono::milliseconds busyWait,
                    const char* reason, fs::path& aside, std::string& error) {
  // The copy sits beside the original ("prefs.db" gives "prefs.db.copy"), so the final rename
  // stays within one folder.
  const fs::path fresh = file.string() + ".copy";
  std::error_code ec;
  fs::remove(fresh, ec);  // our own copy, left by a run that stopped halfway through
  // SQLite could take a leftover rollback journal with this name as belonging to the new copy and
  // roll its old pages into it.
  fs::remove(fresh.string() + "-journal", ec);
  {
    // The block destroys the copy's database object before the file is renamed below.
    PreferenceMap none;
    OpenFault fault;
    auto copy = PreferenceDatabase::Open(fresh, busyWait, none, error, fault);
    PreferenceChanges rows;
    // Every entry becomes a change that carries a value; an empty optional would mean a deletion,
    // as in DeleteKey.
    for (const auto& [key, value] : values) rows.emplace(key, value);
    if (!copy || !copy->Write(false, rows, error)) {
      // The database object goes first, so that the file is no longer held by it when it is
      // removed.
      copy.reset();
      fs::remove(fresh, ec);
      return false;
    }
  }
  // The original is moved only now that the copy is completely written, so a failure up to here
  // costs nothing but the copy.
  aside = SetFileAside(file, reason, error);
  if (aside.empty()) {
    fs::remove(fresh, ec);
    return false;
  }
  fs::rename(fresh, file, ec);
  if (ec) {
    error = "cannot move the copy into place: " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& file, std::chrono::milliseconds busyWait) {
  std::error_code ec;
  // A bare file name has no parent, and asking for an empty folder path would report an error. A
  // real failure is only logged, and the open below decides what happens.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) Log::Error("Preferences: cannot create the folder of " + file.string() + ": " + ec.message());

  PreferenceMap values;
  std::string error;
  OpenFault fault = OpenFault::None;
  auto db = OpenDatabase(file, busyWait, values, error, fault);
  if (!db && fault == OpenFault::Damaged) {
    const std::string damage = file.string() + " is damaged (" + error + ")";
    std::string moveError;
    fs::path aside;
    // An open that fails for damage may still have filled the map with the entries it could read.
    if (!values.empty()) {
      // What could be read goes on in a fresh file.
      if (!ReplaceByACopy(file, values, busyWait, "corrupt", aside, moveError)) {
        return NotSaved(damage + " and " + moveError, std::move(values));
      }
      Log::Error("Preferences: " + damage + "; the " + std::to_string(values.size()) +
                 " entries that could be read were copied into a fresh file, and the old one was kept as " +
                 aside.string());
    } else {
      aside = SetFileAside(file, "corrupt", moveError);
      if (aside.empty()) return NotSaved(damage + " and " + moveError, {});
      Log::Error("Preferences: " + damage + "; nothing in it could be read; it was kept as " + aside.string() +
                 " and the game starts from fresh preferences");
    }
    // Opens the file under its real name again: the copy just moved there, or a new file when
    // nothing could be read.
    db = OpenDatabase(file, busyWait, values, error, fault);
    if (!db) return NotSaved("no fresh " + file.string() + " can be made (" + error + ")", {});
  }
  // Busy or locked past the wait, a folder in its place, no permission: the
  // file may well be sound, so it is left exactly as it is.
  if (!db) return NotSaved(file.string() + " cannot be opened (" + error + "); it is left untouched", {});
  // Asked at open, while the entries just read can still be carried over to a fresh file.
  if (!db->CanWrite(error)) {
    // Releases the old file before it is moved aside; the entries already read stay in `values`.
    db.reset();
    const std::string readOnly = file.string() + " can be read but not written (" + error + ")";
    std::string copyError;
    fs::path aside;
    if (!ReplaceByACopy(file, values, busyWait, "readonly", aside, copyError)) {
      return NotSaved(readOnly + " and " + copyError, std::move(values));
    }
    Log::Error("Preferences: " + readOnly + "; its " + std::to_string(values.size()) +
               " entries were copied into a fresh file, and the old one was kept as " + aside.string());
    db = OpenDatabase(file, busyWait, values, error, fault);
    if (!db || !db->CanWrite(error)) {
      return NotSaved("the fresh copy of " + file.string() + " cannot be used either (" + error + ")",
                      std::move(values));
    }
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(db), std::move(values)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::NotSaved(const std::string& why, PreferenceMap values) {
  Log::Error("Preferences: " + why + "; this run's progress is kept in memory only and will not be saved");
  auto store = InMemory();
  // Assigned directly and not through Set, so the rescued entries are readable but do not count as
  // pending changes.
  store->values_ = std::move(values);
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  PreferenceMap values;
  std::string error;
  OpenFault fault;
  auto db = PreferenceDatabase::Open(":memory:", BUSY_WAIT, values, error, fault);
  // A null database is tolerated: reads need only the map, and Flush skips the write.
  if (!db) Log::Error("Preferences: no in-memory database (" + error + "); changes are not flushed anywhere");
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(db), std::move(values)));
}

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceDatabase> db, PreferenceMap values)
    : db_(std::move(db)), values_(std::move(values)) {}

PreferenceStore::~PreferenceStore() { Flush(); }

// Looks the key up and asks the variant for exactly T, with no conversion between types: after
// SetInt("volume", 3), GetFloat("volume", 0.5f) gives 0.5, not 3.
template <class T>
T PreferenceStore::Get(const std::string& key, T defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) const {
  return Get<int32_t>(key, defaultValue);
}
float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  return Get<float>(key, defaultValue);
}
std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get<std::string>(key, defaultValue);
}

void PreferenceStore::Set(const std::string& key, PreferenceValue value) {
  // The copy for the pending list must come before the move into the map, which leaves `value`
  // unspecified. Repeated writes to a key between flushes keep just the last one, and a write
  // after a delete replaces the pending deletion.
  pending_.insert_or_assign(key, value);
  values_.insert_or_assign(key, std::move(value));
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

void PreferenceStore::DeleteKey(const std::string& key) {
  // A key absent here needs no new deletion: it was never stored, its deletion is already pending,
  // or a pending clear covers it.
  if (values_.erase(key) == 0) return;
  pending_.insert_or_assign(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  // Earlier changes are pointless once everything goes. Setting a, calling DeleteAll and then
  // setting b leaves the clear flag with only b pending.
  pending_.clear();
  clearPending_ = true;
}

bool PreferenceStore::Flush() {
  if (!clearPending_ && pending_.empty()) return true;
  std::string error;
  // Without a database this counts as success, so the pending list does not grow for the whole
  // run. After a failed write both the list and the clear flag are kept for the next attempt.
  if (db_ && !db_->Write(clearPending_, pending_, error)) {
    Log::Error("Preferences: flush failed (" + error + "); the changes stay pending");
    return false;
  }
  pending_.clear();
  clearPending_ = false;
  return true;
}

}  // namespace engine
