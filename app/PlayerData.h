#pragma once
// The player's stored data for one run of the game: the preference store in
// the player's data folder, bound for the whole run and flushed at its end.
#include <memory>

#include "engine/storage/PreferenceStore.h"

namespace app {

class PlayerData {
 public:
  PlayerData();
  ~PlayerData();
  PlayerData(const PlayerData&) = delete;
  PlayerData& operator=(const PlayerData&) = delete;

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace app
