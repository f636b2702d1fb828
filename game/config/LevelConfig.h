#pragma once
// The levels of the game and their enemy layouts ("Configs/LevelConfig").
//
// The asset holds one row per level as the designers export it from their
// spreadsheet: the level number, a coin value, and fifteen columns c50 ..
// c34, one per enemy cell (first digit the row 5, 4 or 3, second the column
// 0 to 4), each the fighter id standing there or a negative value for an
// empty cell. The import step (OnPostImported) turns the columns into the
// level's 15 cells. Levels run from 1 to the number of levels; beyond the
// last one the last ten levels repeat in order.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/Json.h"
#include "framework/core/KitBaseConfig.h"

namespace Game::Config {

class LevelConfig : public KIT::KitBaseConfig {
 public:
  static constexpr const char* PATH = "Configs/LevelConfig";

  // One fighter on one cell; also the element of the saved board. A
  // negative id marks an empty cell.
  struct LevelCellData {
    int32_t x = 0;  // column, 0 to 4
    int32_t y = 0;  // row, 0 to 5 (0 to 2 the player's)
    int32_t id = 0;
    LevelCellData() = default;
    LevelCellData(int32_t x, int32_t y, int32_t id) : x(x), y(y), id(id) {}
    bool operator==(const LevelCellData&) const = default;
    // "[id: (x:y)]": the cell (2, 0) with fighter 100 reads [100: (2:0)].
    std::string ToString() const;
  };

  class LevelData {
   public:
    int32_t level = 0;
    int32_t coin = 0;  // carried with the level; the rewards do not use it
    std::vector<LevelCellData> cellDatas;
    // The spreadsheet columns, in this order; -1 (empty) unless authored.
    int32_t c50 = -1, c51 = -1, c52 = -1, c53 = -1, c54 = -1;
    int32_t c40 = -1, c41 = -1, c42 = -1, c43 = -1, c44 = -1;
    int32_t c30 = -1, c31 = -1, c32 = -1, c33 = -1, c34 = -1;

    LevelData() = default;
    // A level made in code (the remote level data): the columns are 0.
    LevelData(int32_t level, std::vector<LevelCellData> cellDatas);

    int32_t Level() const { return level; }
    int32_t Coin() const { return coin; }
    const std::vector<LevelCellData>& CellDatas() const { return cellDatas; }

    // Replaces cellDatas with the 15 cells of the columns: row 5 columns 0
    // to 4, row 4, then row 3; empty cells keep their negative id.
    void Imported();
  };

  std::vector<LevelData> levels;

  bool FromJson(std::string_view text, std::string& error) override;
  // A new lookup table of every level under its number; a number listed
  // twice throws ConfigError.
  void OnMapValue() override;
  // Runs the import of every level, in list order.
  void OnPostImported() override;

  // The level's record, with the wrap beyond the last level; false for 0 or
  // less and for a number the table lacks.
  bool FindLevel(int level, LevelData& data) const;

 private:
  std::unordered_map<int32_t, size_t> cache;  // level number -> index in levels
};

MF_JSON_RECORD(LevelConfig::LevelCellData, x, y, id)
// The asset carries the columns; the cells are derived from them on import.
MF_JSON_RECORD(LevelConfig::LevelData, level, coin, c50, c51, c52, c53, c54, c40, c41, c42, c43, c44, c30,
               c31, c32, c33, c34)
MF_JSON_RECORD(LevelConfig, levels)

}  // namespace Game::Config
