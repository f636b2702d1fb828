/*
 * Ties the bound preference store to the lifetime of one object: Open takes the folder's lock
 * before the constructor opens the store, so a refused lock leaves the preferences untouched.
 */
#include "PlayerData.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace app {

std::unique_ptr<PlayerData> PlayerData::Open(std::string& error) {
  auto lock = engine::DataFolderLock::Acquire(engine::DataFolder::PlayerDataFolder(), error);
  if (!lock) {
    engine::Log::Error(error);
    return nullptr;
  }
  return std::unique_ptr<PlayerData>(new PlayerData(std::move(lock)));
}

PlayerData::PlayerData(std::unique_ptr<engine::DataFolderLock> lock)
    : lock_(std::move(lock)), store_(engine::PreferenceStore::Open(engine::DataFolder::PreferencesFile())) {
  engine::Preferences::Bind(store_.get());
}

PlayerData::~PlayerData() {
  // Saving must come before unbinding, while the store is still bound.
  engine::Preferences::Save();
  engine::Preferences::Bind(nullptr);
}

}  // namespace app
