#include "PlayerData.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace app {

PlayerData::PlayerData() : store_(engine::PreferenceStore::Open(engine::DataFolder::PreferencesFile())) {
  engine::Preferences::Bind(store_.get());
}

PlayerData::~PlayerData() {
  engine::Preferences::Save();
  engine::Preferences::Bind(nullptr);
}

}  // namespace app
