/*
 * Checks how the level, fighter and background configs are read from JSON, indexed and looked up.
 * A config is filled by FromJson or in code, then OnMapValue builds what the lookups use, so it
 * has to run before any Find or Get call. Lookups that miss report it by their result, while
 * unusable data throws a ConfigError whose text names the file and, where there is one, the entry.
 * The asset path check is a separate last step that needs templates registered beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/Template.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/ConfigError.h"
#include "game/config/LevelConfig.h"

using Game::Config::BackgroundConfig;
using Game::Config::CharacterConfig;
using Game::Config::CharacterType;
using Game::Config::ConfigError;
using Game::Config::LevelConfig;

namespace {

// A fighter record that passes the checks, with `extra` members (JSON text
// starting with a comma) replacing its values.
std::string Fighter(int id, const char* type, const std::string& extra = "") {
  // `extra` goes last because the reader keeps the later of two members with the same name: `,
  // "hp": 560` wins over the 100 written here.
  return R"({"id": )" + std::to_string(id) + R"(, "type": ")" + type +
         R"(", "hp": 100, "atk": 10, "attackCircleRadius": 30)" + extra + "}";
}

std::string Fighters(const std::vector<std::string>& records) {
  std::string json = R"({"characters": [)";
  for (size_t i = 0; i < records.size(); ++i) json += (i ? ", " : "") + records[i];
  return json + "]}";
}

// Levels 1 to count without any cells, already mapped and ready for FindLevel.
LevelConfig Levels(int count) {
  LevelConfig config;
  for (int i = 1; i <= count; ++i) config.levels.emplace_back(i, std::vector<LevelConfig::LevelCellData>{});
  config.OnMapValue();
  return config;
}

// With 50 levels the repeated stretch is 41 to 50, so a level beyond the end plays 41 + (asked -
// 51) % 10. For 59 that is 41 + 8 = 49, and for INT32_MAX 41 + 6 = 47. Zero and negative numbers
// are not found.
TEST(LevelLookup, BeyondTheLastLevelTheLastTenRepeat) {
  const LevelConfig config = Levels(50);
  struct Case {
    int asked;
    bool found;
    int played;
  } cases[] = {{1, true, 1},   {50, true, 50},  {51, true, 41}, {59, true, 49}, {60, true, 50},
               {61, true, 41}, {71, true, 41},  {0, false, 0},  {-3, false, 0}, {INT32_MAX, true, 47}};
  for (const auto& c : cases) {
    LevelConfig::LevelData data;
    EXPECT_EQ(config.FindLevel(c.asked, data), c.found) << c.asked;
    if (c.found) {
      EXPECT_EQ(data.Level(), c.played) << c.asked;
    }
  }
}

// The repeated stretch is ten long even when fewer levels exist: with 5 it covers keys -4 to 5.
// Asking for 6 gives -4, which is missing, while 14 gives -4 + 8 = 4, which exists.
TEST(LevelLookup, FewerThanTenLevelsWrapOntoMissingKeys) {
  const LevelConfig config = Levels(5);
  LevelConfig::LevelData data;
  EXPECT_TRUE(config.FindLevel(5, data));
  EXPECT_FALSE(config.FindLevel(6, data));   // key -4
  EXPECT_FALSE(config.FindLevel(10, data));  // key 0
  EXPECT_TRUE(config.FindLevel(14, data));   // key 4
  EXPECT_EQ(data.Level(), 4);
}

TEST(LevelImport, ColumnsBecomeFifteenCellsFromTheBackRow) {
  LevelConfig config;
  std::string error;
  ASSERT_TRUE(config.FromJson(R"({"levels": [{"level": 1, "coin": 7, "c50": -1, "c51": -1, "c52": -1, "c53": -1,
      "c54": -1, "c40": -1, "c41": -1, "c42": -1, "c43": -1, "c44": -1, "c30": -1, "c31": -1, "c32": 105,
      "c33": -1, "c34": -1}]})",
                              error));
  // The post-import step has to run as well, as the cells are made from the imported columns.
  config.OnPostImported();
  config.OnMapValue();
  LevelConfig::LevelData level;
  ASSERT_TRUE(config.FindLevel(1, level));
  EXPECT_EQ(level.Coin(), 7);
  ASSERT_EQ(level.CellDatas().size(), 15u);
  for (size_t i = 0; i < 15; ++i) {
    const auto& cell = level.CellDatas()[i];
    // Cells go left to right, five to a row, starting at y 5. Index 12 is x = 12 % 5 = 2 and y = 5
    // - 12 / 5 = 3, which is column c32.
    EXPECT_EQ(cell.x, static_cast<int>(i % 5)) << i;
    EXPECT_EQ(cell.y, 5 - static_cast<int>(i / 5)) << i;
    EXPECT_EQ(cell.id, i == 12 ? 105 : -1) << i;
  }
  EXPECT_EQ(level.CellDatas()[12], LevelConfig::LevelCellData(2, 3, 105));
}

TEST(LevelImport, EachColumnLandsOnItsOwnCell) {
  LevelConfig::LevelData level;
  int32_t* columns[] = {&level.c50, &level.c51, &level.c52, &level.c53, &level.c54,
                        &level.c40, &level.c41, &level.c42, &level.c43, &level.c44,
                        &level.c30, &level.c31, &level.c32, &level.c33, &level.c34};
  // Each column gets a value that spells its own place: c43 is index 8, so 1000 + 10 * 4 + 3 =
  // 1043. Two swapped columns would then show up as a cell whose id disagrees with its x and y.
  for (int i = 0; i < 15; ++i) *columns[i] = 1000 + 10 * (5 - i / 5) + i % 5;  // 1000 + row digit, column digit
  level.Imported();
  for (const auto& cell : level.CellDatas()) EXPECT_EQ(cell.id, 1000 + 10 * cell.y + cell.x) << cell.ToString();
}

TEST(LevelRecords, TextFormAndTheCodeConstructor) {
  EXPECT_EQ(LevelConfig::LevelCellData(2, 0, 100).ToString(), "[100: (2:0)]");
  // Cells given in code are kept as they are: one goes in and one comes out, with no padding to
  // fifteen.
  LevelConfig::LevelData made(12, {LevelConfig::LevelCellData(0, 3, 0)});
  EXPECT_EQ(made.Level(), 12);
  EXPECT_EQ(made.Coin(), 0);
  EXPECT_EQ(made.c32, 0);
  ASSERT_EQ(made.CellDatas().size(), 1u);
}

TEST(CharacterLookup, FindsByIdAndReadsTheTypeByExactName) {
  CharacterConfig config;
  std::string error;
  config.FromJson(Fighters({Fighter(3, "Range", R"(, "hp": 560)"), Fighter(100, "Melee")}), error);
  config.OnMapValue();
  CharacterConfig::CharacterData data;
  ASSERT_TRUE(config.FindCharacter(3, data));
  EXPECT_EQ(data.Type(), CharacterType::Range);
  EXPECT_EQ(data.Hp(), 560);
  ASSERT_TRUE(config.FindCharacter(100, data));
  EXPECT_EQ(data.Type(), CharacterType::Melee);
  EXPECT_FALSE(config.FindCharacter(4, data));
  EXPECT_EQ(config.Characters().size(), 2u);
  CharacterConfig::CharacterData lower;
  // The name is matched with its case, and a name that does not match throws when the type is
  // read.
  lower.type = "range";
  EXPECT_THROW(lower.Type(), ConfigError);
}

class Backgrounds : public testing_support::RuntimeTest {
 protected:
  BackgroundConfig config;
  void SetUp() override {
    RuntimeTest::SetUp();
    std::string error;
    // Listed out of order on purpose.
    config.FromJson(R"({"backgrounds": [{"id": 3, "levelUnLock": 21}, {"id": 1, "levelUnLock": 1},
                                         {"id": 2, "levelUnLock": 11}]})",
                    error);
    config.OnMapValue();
  }
  // Returns 0 for no background; the ids in this config start at 1, so the two cannot be confused.
  int IdAt(int level) {
    auto* bg = config.GetBGByCurrentLevel(level);
    return bg ? bg->Id() : 0;
  }
};

// The bands start at 1, 11 and 21 and the last also spans ten levels, so the cycle is 30 long.
// Level 45 counts as 15 and falls in the band from 11, which is background 2. Level 0 gets the
// first background.
TEST_F(Backgrounds, ByLevelTheBandsCycleAfterTheLast) {
  struct Case {
    int level, id;
  } cases[] = {{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {30, 3}, {31, 1}, {45, 2}, {60, 3}, {61, 1}, {0, 1}};
  for (const auto& c : cases) EXPECT_EQ(IdAt(c.level), c.id) << c.level;
  // Mapping puts the list in band order; the JSON began with id 3.
  EXPECT_EQ(config.backgrounds.front().Id(), 1);  // sorted by band
}

// Here the number must be the exact start of a band, after wrapping by 30: 41 counts as 11 and 61
// as 1. A number inside a band, such as 5, gives null and a log line.
TEST_F(Backgrounds, ByBandStartAndById) {
  struct Case {
    int start, id;
  } cases[] = {{1, 1}, {11, 2}, {21, 3}, {31, 1}, {41, 2}, {61, 1}};
  for (const auto& c : cases) {
    auto* bg = config.GetBackgroundByLevelUnLock(c.start);
    ASSERT_NE(bg, nullptr) << c.start;
    EXPECT_EQ(bg->Id(), c.id) << c.start;
  }
  EXPECT_EQ(config.GetBackgroundByLevelUnLock(5), nullptr);
  EXPECT_TRUE(Logged("Background with LevelUnLock 5 not found."));
  EXPECT_EQ(config.GetBackgroundByLevelUnLock(-9), nullptr);
  EXPECT_TRUE(Logged("Background with LevelUnLock -9 not found."));
  ASSERT_NE(config.GetBackgroundById(2), nullptr);
  EXPECT_EQ(config.GetBackgroundById(2)->LevelUnLock(), 11);
  EXPECT_EQ(config.GetBackgroundById(7), nullptr);
  EXPECT_TRUE(Logged("Background with ID 7 not found."));
}

TEST_F(Backgrounds, WithNoBackgroundTheLookupFindsNone) {
  // There is no last band to wrap around, so the lookup must give up cleanly, and the log names
  // the level as asked, 31.
  BackgroundConfig empty;
  empty.OnMapValue();
  EXPECT_EQ(empty.GetBGByCurrentLevel(31), nullptr);
  EXPECT_TRUE(Logged("Background with LevelUnLock 31 not found."));
}

// Reads and maps the records in one go, for cases where a bad record must throw on the way.
void MapFighters(const std::vector<std::string>& records) {
  CharacterConfig config;
  std::string error;
  config.FromJson(Fighters(records), error);
  config.OnMapValue();
}

// A config file that cannot be used fails the load, naming the file and the
// entry.
TEST(ConfigErrors, NameTheFileAndTheEntry) {
  struct Case {
    std::string name;
    std::function<void()> load;
    // Parts that must all occur in the message. Entries are numbered from 0, so "entry 2" is the
    // third record, and for a duplicate it is the later one that gets named.
    std::vector<std::string> fragments;
  } cases[] = {
      {"duplicate level",
       [] {
         LevelConfig c;
         std::string e;
         c.FromJson(R"({"levels": [{"level": 1}, {"level": 2}, {"level": 2}]})", e);
         c.OnMapValue();
       },
       {"Configs/LevelConfig", "entry 2", "level 2"}},
      {"duplicate fighter", [] { MapFighters({Fighter(5, "Range"), Fighter(5, "Range")}); },
       {"Configs/CharacterConfig", "entry 1", "fighter 5"}},
      {"bad type name", [] { MapFighters({Fighter(100, "Melee"), Fighter(101, "melee")}); },
       {"Configs/CharacterConfig", "entry 1", "fighter 101", "\"melee\""}},
      // Values that would keep a fight from ending.
      {"no hit points", [] { MapFighters({Fighter(100, "Melee"), Fighter(101, "Melee", R"(, "hp": 0)")}); },
       {"Configs/CharacterConfig", "entry 1 (fighter 101)", "\"hp\" is 0"}},
      {"negative hit points", [] { MapFighters({Fighter(7, "Range", R"(, "hp": -2147483648)")}); },
       {"Configs/CharacterConfig", "entry 0 (fighter 7)", "\"hp\" is -2147483648"}},
      {"a healing attack", [] { MapFighters({Fighter(7, "Range", R"(, "atk": -5)")}); },
       {"Configs/CharacterConfig", "entry 0 (fighter 7)", "\"atk\" is -5"}},
      {"no attack circle", [] { MapFighters({Fighter(104, "Melee", R"(, "attackCircleRadius": 0)")}); },
       {"Configs/CharacterConfig", "entry 0 (fighter 104)", "\"attackCircleRadius\" is 0"}},
      {"a negative attack circle", [] { MapFighters({Fighter(104, "Melee", R"(, "attackCircleRadius": -0.5)")}); },
       {"Configs/CharacterConfig", "\"attackCircleRadius\" is -0.5"}},
      {"duplicate background",
       [] {
         BackgroundConfig c;
         std::string e;
         c.FromJson(R"({"backgrounds": [{"id": 1, "levelUnLock": 1}, {"id": 1, "levelUnLock": 11}]})", e);
         c.OnMapValue();
       },
       {"Configs/BackgroundConfig", "background 1"}},
      {"bad JSON",
       [] {
         LevelConfig c;
         std::string e;
         // The JSON breaks off in the middle, so FromJson itself has to throw; mapping is not
         // reached.
         c.FromJson(R"({"levels": [{"level": 1,)", e);
       },
       {"Configs/LevelConfig"}},
      {"wrong member type",
       [] {
         LevelConfig c;
         std::string e;
         // The message gives the path of the member, with the index again from 0: levels[1] is
         // level 2.
         c.FromJson(R"({"levels": [{"level": 1}, {"level": 2, "c43": "x"}]})", e);
       },
       {"Configs/LevelConfig", "levels[1].c43"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.load();
      // Reached when the load returns normally; without it a case that throws nothing would pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const ConfigError& e) {
      for (const auto& f : c.fragments) EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
    }
  }
}

}  // namespace

namespace {

// The asset paths a fight cannot do without name templates of the game.
class FighterAssets : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // These two paths are the templates the cases below may rely on; their other paths must be
    // refused.
    for (const char* path : {"Test/Body", "Test/Arrow"}) engine::Templates::Register(path, engine::Template{path, true, {}});
  }
  // Returns void because ASSERT_TRUE can only be used in such a function. The paths are checked
  // after mapping, so the records must first pass the value checks there.
  static void Check(const std::string& records) {
    CharacterConfig config;
    std::string error;
    ASSERT_TRUE(config.FromJson(records, error)) << error;
    config.OnMapValue();
    config.CheckAssetPaths();
  }
};

TEST_F(FighterAssets, EachFighterNeedsItsBodyAndARangedOneItsArrow) {
  const std::string body = R"(, "assetPath": "Test/Body")";
  const std::string arrow = R"(, "projectilePath": "Test/Arrow")";
  // The melee fighter has no projectile path and still passes, since only a ranged one needs an
  // arrow.
  EXPECT_NO_THROW(Check(Fighters({Fighter(100, "Melee", body), Fighter(0, "Range", body + arrow)})));
  const struct {
    const char* name;
    std::string records;
    // A missing path fails just like an unknown one. Paths must match in full: "Arrow" is refused
    // although "Test/Arrow" is registered.
    std::vector<std::string> fragments;
  } cases[] = {
      {"no body", Fighters({Fighter(100, "Melee", body), Fighter(101, "Melee", R"(, "assetPath": "Test/Nobody")")}),
       {"Configs/CharacterConfig", "entry 1 (fighter 101)", "\"assetPath\"", "\"Test/Nobody\""}},
      {"an empty body path", Fighters({Fighter(101, "Melee")}), {"entry 0 (fighter 101)", "\"assetPath\""}},
      {"a ranged fighter without arrow", Fighters({Fighter(3, "Range", body)}),
       {"entry 0 (fighter 3)", "\"projectilePath\""}},
      {"an arrow that is no template", Fighters({Fighter(3, "Range", body + R"(, "projectilePath": "Arrow")")}),
       {"entry 0 (fighter 3)", "\"projectilePath\" names \"Arrow\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Check(c.records);
      ADD_FAILURE() << "no error";
    } catch (const ConfigError& e) {
      // Looks for the parts anywhere in the message, so its other wording can change without
      // breaking the test.
      for (const auto& f : c.fragments) EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
    }
  }
}

}  // namespace
