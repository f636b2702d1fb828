#pragma once
// Enemy layouts from the remote configuration: the text "level_data" holds
// records separated by "_", each record 16 decimal integers separated by ","
// (white space may surround each integer and the whole text): the level
// number, then the fighter ids of the 15 enemy cells, row 5 columns 0 to 4,
// row 4 columns 0 to 4, row 3 columns 0 to 4; a negative id leaves its cell
// empty. For example
//   12, -1,-1,3,-1,-1, -1,103,-1,103,-1, 0,-1,-1,-1,0
// is level 12 with a ranged tier-3 fighter at column 2 of row 5, melee
// tier-3 fighters at columns 1 and 3 of row 4 and ranged tier-0 fighters at
// columns 0 and 4 of row 3.
//
// A record with another number of fields, a field that is no 32-bit
// integer, or no valid fighter id among its 15 cells is skipped with a
// warning; the last record of a level wins. These layouts come before the
// level config, without its wrap-around.
#include <functional>
#include <string>

#include "game/config/LevelConfig.h"

namespace Game::Battle {

class RemoteDataBaked {
 public:
  // Parses "level_data" once per run: once a call has stored a level, later
  // calls do nothing. Logs "total level {0}" at error level after parsing.
  static void UpdateRemoteConfigData();
  // The parsed layout of `level`; no wrap-around.
  static bool FindLevel(int level, Config::LevelConfig::LevelData& data);

  // Where the remote text of a key is read: the SDK layer's typed read,
  // which installs itself when it starts. Until then the preference store
  // is read directly.
  using RemoteStringSource = std::function<std::string(const std::string& key)>;
  static void SetRemoteStringSource(RemoteStringSource source);

  static constexpr const char* LEVEL_DATA_KEY = "level_data";
};

}  // namespace Game::Battle
