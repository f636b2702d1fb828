/*
 * Turns the authored level rows into records that can be looked up by level number. FromJson fills
 * the list, OnPostImported builds each level's cells from its columns, and OnMapValue indexes the
 * list for FindLevel. The cache holds positions in the list, so reordering or resizing it calls
 * for OnMapValue again.
 */
#include "game/config/LevelConfig.h"

#include <utility>

#include "game/battle/Const.h"
#include "game/config/ConfigError.h"

namespace Game::Config {

std::string LevelConfig::LevelCellData::ToString() const {
  std::string text = "[";
  text.append(std::to_string(id)).append(": (").append(std::to_string(x)).append(":").append(std::to_string(y));
  return text.append(")]");
}

LevelConfig::LevelData::LevelData(int32_t level, std::vector<LevelCellData> cellDatas)
    : level(level), cellDatas(std::move(cellDatas)) {
  for (int32_t* column : {&c50, &c51, &c52, &c53, &c54, &c40, &c41, &c42, &c43, &c44, &c30, &c31, &c32, &c33, &c34}) {
    *column = 0;
  }
}

void LevelConfig::LevelData::Imported() {
  const int32_t columns[15] = {c50, c51, c52, c53, c54, c40, c41, c42, c43, c44, c30, c31, c32, c33, c34};
  std::vector<LevelCellData> cells;
  cells.reserve(15);
  // Index 7, for example, gives x = 7 % 5 = 2 and y = 5 - 7 / 5 = 4, the cell of c42.
  for (int i = 0; i < 15; ++i) cells.emplace_back(i % 5, 5 - i / 5, columns[i]);
  cellDatas = std::move(cells);
}

bool LevelConfig::FromJson(std::string_view text, std::string& error) {
  if (!engine::Json::FromJsonOverwrite(text, *this, &error)) throw ConfigError(std::string(PATH) + ": " + error);
  return true;
}

void LevelConfig::OnMapValue() {
  cache = {};
  for (size_t i = 0; i < levels.size(); ++i) {
    if (!cache.emplace(levels[i].level, i).second) {
      throw ConfigError(std::string(PATH) + ": entry " + std::to_string(i) + " lists level " +
                        std::to_string(levels[i].level) + " a second time");
    }
  }
}

void LevelConfig::OnPostImported() {
  for (auto& level : levels) level.Imported();
}

bool LevelConfig::FindLevel(int level, LevelData& data) const {
  const int64_t n = static_cast<int64_t>(levels.size());
  const int64_t loop = Battle::Const::LOOP_LEVEL;
  // With 50 levels and a loop of 10, level 51 gives 50 - 9 + 0 = 41, level 60 gives 50 and level
  // 61 gives 41 again. A list shorter than the loop can bring the key to 0 or less, which the next
  // line turns away.
  const int64_t key = level <= n ? level : n - (loop - 1) + (level - n - 1) % loop;
  if (key <= 0) return false;
  auto it = cache.find(static_cast<int32_t>(key));
  if (it == cache.end()) return false;
  data = levels[it->second];
  return true;
}

}  // namespace Game::Config
