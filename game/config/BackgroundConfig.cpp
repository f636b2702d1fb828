/*
 * Loads the battle backgrounds and finds them by id or by level. OnMapValue has to run after the
 * JSON is read, since it sorts the list and builds the id table that GetBackgroundById uses.
 * Lookups return pointers into the list, which hold only while the list is unchanged.
 */
#include "game/config/BackgroundConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/battle/Const.h"
#include "game/config/ConfigError.h"

namespace Game::Config {

bool BackgroundConfig::FromJson(std::string_view text, std::string& error) {
  // Bad text is reported by the exception, so false is never returned.
  if (!engine::Json::FromJsonOverwrite(text, *this, &error)) throw ConfigError(std::string(PATH) + ": " + error);
  return true;
}

void BackgroundConfig::OnMapValue() {
  // Sorting comes before the table is built, because the table stores indices that a later sort
  // would make wrong.
  std::stable_sort(backgrounds.begin(), backgrounds.end(),
                   [](const BackgrounData& a, const BackgrounData& b) { return a.levelUnLock < b.levelUnLock; });
  cache = {};
  for (size_t i = 0; i < backgrounds.size(); ++i) {
    if (!cache.emplace(backgrounds[i].id, i).second) {
      throw ConfigError(std::string(PATH) + ": background " + std::to_string(backgrounds[i].id) +
                        " is listed a second time");
    }
  }
}

const BackgroundConfig::BackgrounData* BackgroundConfig::GetBackgroundById(int id) const {
  if (auto it = cache.find(id); it != cache.end()) return &backgrounds[it->second];
  engine::Log::Error("Background with ID " + std::to_string(id) + " not found.");
  return nullptr;
}

const BackgroundConfig::BackgrounData* BackgroundConfig::GetBackgroundByLevelUnLock(int levelUnLock) const {
  const int64_t bands = static_cast<int64_t>(backgrounds.size()) * Battle::Const::NUM_MAP_CHANGE_BG;
  int64_t start = levelUnLock;
  // With 3 backgrounds and bands of ten levels, bands is 30: start 31 becomes 1 and 41 becomes 11,
  // while 21 is left as it is.
  if (bands > 0 && start > bands) start = (start - 1) % bands + 1;
  for (const auto& background : backgrounds) {
    if (background.levelUnLock == start) return &background;
  }
  engine::Log::Error("Background with LevelUnLock " + std::to_string(levelUnLock) + " not found.");
  return nullptr;
}

const BackgroundConfig::BackgrounData* BackgroundConfig::GetBGByCurrentLevel(int level) const {
  const int64_t band = Battle::Const::NUM_MAP_CHANGE_BG;
  // Integer division finds the band: level 20 gives 19 / 10 * 10 + 1 = 11. Level 0 also gives 1,
  // as the division rounds toward zero.
  return GetBackgroundByLevelUnLock(static_cast<int>((int64_t{level} - 1) / band * band + 1));
}

}  // namespace Game::Config
