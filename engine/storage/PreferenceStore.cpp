#include "engine/storage/PreferenceStore.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

void MoveAside(const std::filesystem::path& file) {
  std::filesystem::path aside = file.string() + ".corrupt";
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return;
  std::filesystem::remove_all(aside, ec);
  std::filesystem::rename(file, aside, ec);
  if (ec) Log::Error("Preferences: cannot move " + file.string() + " aside: " + ec.message());
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) Log::Error("Preferences: cannot create the folder of " + file.string() + ": " + ec.message());

  PreferenceMap values;
  std::string error;
  auto db = PreferenceDatabase::Open(file, values, error);
  if (!db) {
    Log::Error("Preferences: " + file.string() + " is unreadable (" + error + "); moving it aside to " +
               file.string() + ".corrupt, starting afresh");
    MoveAside(file);
    values.clear();
    db = PreferenceDatabase::Open(file, values, error);
  }
  if (!db) {
    Log::Error("Preferences: cannot create " + file.string() + " (" + error +
               "); preferences are kept in memory only");
    return InMemory();
  }
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(db), std::move(values)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  PreferenceMap values;
  std::string error;
  auto db = PreferenceDatabase::Open(":memory:", values, error);
  if (!db) Log::Error("Preferences: no in-memory database (" + error + "); changes are not flushed anywhere");
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(db), std::move(values)));
}

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceDatabase> db, PreferenceMap values)
    : db_(std::move(db)), values_(std::move(values)) {}

PreferenceStore::~PreferenceStore() { Flush(); }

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
  pending_.insert_or_assign(key, value);
  values_.insert_or_assign(key, std::move(value));
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) == 0) return;
  pending_.insert_or_assign(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearPending_ = true;
}

bool PreferenceStore::Flush() {
  if (!clearPending_ && pending_.empty()) return true;
  std::string error;
  if (db_ && !db_->Write(clearPending_, pending_, error)) {
    Log::Error("Preferences: flush failed (" + error + "); the changes stay pending");
    return false;
  }
  pending_.clear();
  clearPending_ = false;
  return true;
}

}  // namespace engine
