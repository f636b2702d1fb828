#pragma once
// The player's stored data for one run of the game: the data folder locked
// for this copy of the game, and the preference store in it, bound for the
// whole run and flushed at its end.
#include <memory>
#include <string>

#include "engine/storage/DataFolderLock.h"
#include "engine/storage/PreferenceStore.h"

namespace app {

class PlayerData {
 public:
  // This run's data, or nullptr with a message for the player in `error`
  // (also logged as an error) when another copy of the game already runs on
  // the same data folder: the game must not start then.
  static std::unique_ptr<PlayerData> Open(std::string& error);
  ~PlayerData();
  PlayerData(const PlayerData&) = delete;
  PlayerData& operator=(const PlayerData&) = delete;

 private:
  explicit PlayerData(std::unique_ptr<engine::DataFolderLock> lock);

  // Released last, after the final flush.
  std::unique_ptr<engine::DataFolderLock> lock_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace app
