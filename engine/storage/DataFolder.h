#pragma once
// Where the player's data lives on this machine.
#include <filesystem>

namespace engine {

class DataFolder {
 public:
  // $MF_DATA_DIR when set (tests point it at a temporary folder), else
  // $XDG_DATA_HOME/mergefight, else $HOME/.local/share/mergefight, else
  // ./mergefight-data. An empty variable counts as unset.
  static std::filesystem::path PlayerDataFolder();
  // PlayerDataFolder()/"preferences.sqlite".
  static std::filesystem::path PreferencesFile();
};

}  // namespace engine
