// The configs that ship with the game, loaded as the entry scene loads them,
// against the rules the lookups and the economy rest on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/resources/Resources.h"
#include "framework/core/KitConfigManager.h"
#include "game/battle/Const.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/LevelConfig.h"

using Game::Battle::Const;
using Game::Config::BackgroundConfig;
using Game::Config::CharacterConfig;
using Game::Config::CharacterType;
using Game::Config::LevelConfig;
using KIT::KitConfigManager;

namespace {

// Loads the three configs through KitConfigManager before each test and keeps them as pointers to
// const, so tests can read but not change them.
class ShippedConfigs : public testing_support::RuntimeTest {
 protected:
  std::shared_ptr<const LevelConfig> levels;
  std::shared_ptr<const CharacterConfig> fighters;
  std::shared_ptr<const BackgroundConfig> backgrounds;

  void SetUp() override {
    RuntimeTest::SetUp();
    auto load = KitConfigManager::Load<LevelConfig, CharacterConfig, BackgroundConfig>(
        {LevelConfig::PATH, CharacterConfig::PATH, BackgroundConfig::PATH});
    // The load finishes while the backend is stepped, so SetUp has to drive it. The bound of 600
    // turns a load that never completes into a failure instead of a hang.
    ASSERT_TRUE(engine::HeadlessBackend::StepUntil([&] { return load.IsCompleted(); }, 600));
    // Completed does not mean succeeded: an error from the load surfaces here and stops the set-up
    // before the Get calls.
    ASSERT_NO_THROW(load.Result());
    levels = KitConfigManager::Get<LevelConfig>();
    fighters = KitConfigManager::Get<CharacterConfig>();
    backgrounds = KitConfigManager::Get<BackgroundConfig>();
  }

  // The enemy weight of a level, by fighter type.
  static std::pair<int, int> EnemyWeight(const LevelConfig::LevelData& level) {
    // Weights are summed through Const rather than counted, so a merged fighter can weigh more
    // than a basic one. Negative ids mark empty cells and add nothing.
    int melee = 0, range = 0;
    for (const auto& cell : level.CellDatas()) {
      if (cell.id >= 100) melee += Const::ConvertMeleeMultiple(cell.id);
      else if (cell.id >= 0) range += Const::ConvertRangeMultiple(cell.id);
    }
    return {melee, range};
  }
};

TEST_F(ShippedConfigs, LevelsRunFromOneWithoutGapsAndEachHasEnemies) {
  // With n records and each number from 1 to n found, no number can be missing or used twice.
  const int n = static_cast<int>(levels->levels.size());
  EXPECT_GE(n, 50);
  for (int i = 1; i <= n; ++i) {
    LevelConfig::LevelData level;
    ASSERT_TRUE(levels->FindLevel(i, level)) << i;
    EXPECT_EQ(level.Level(), i);
    ASSERT_EQ(level.CellDatas().size(), 15u) << i;
    // A set of 15 positions from 15 cells proves that no two cells overlap. Enemy rows start at y
    // 3, just past the player's rows 0 to 2.
    std::set<std::pair<int, int>> cells;
    int enemies = 0;
    for (const auto& cell : level.CellDatas()) {
      EXPECT_TRUE(cell.id < 0 || Const::IsCharacterIdValidate(cell.id)) << i << " " << cell.ToString();
      EXPECT_GE(cell.y, 3);
      cells.insert({cell.x, cell.y});
      if (cell.id >= 0) ++enemies;
    }
    EXPECT_EQ(cells.size(), 15u) << i;
    EXPECT_GE(enemies, 1) << i;
  }
}

TEST_F(ShippedConfigs, EveryIdThatALevelTheStartingBoardOrAMergeCanProduceHasARecord) {
  std::set<int> needed{100, 1, 0};  // the first-run board and gallery
  for (const auto& level : levels->levels) {
    for (const auto& cell : level.CellDatas()) {
      if (cell.id >= 0) needed.insert(cell.id);
    }
  }
  for (int id : {0, 100}) {  // bought fighters, then every merge up to the top tier
    // Gives ids 0 to 10 and 100 to 110.
    for (int tier = 0; tier <= 10; ++tier) needed.insert(id + tier);
  }
  CharacterConfig::CharacterData data;
  for (int id : needed) EXPECT_TRUE(fighters->FindCharacter(id, data)) << id;
  // Two types of 11 tiers make 22, so once all of those ids are found there is no room for a spare
  // or repeated record.
  EXPECT_EQ(fighters->Characters().size(), 22u);
}

TEST_F(ShippedConfigs, FightersAreFullyAuthoredAndDoubleEachTier) {
  for (const auto& f : fighters->Characters()) {
    SCOPED_TRACE(f.ID());
    ASSERT_TRUE(Const::IsCharacterIdValidate(f.ID()));
    const bool melee = f.ID() >= 100;
    EXPECT_EQ(f.Type(), melee ? CharacterType::Melee : CharacterType::Range);
    EXPECT_FALSE(engine::Resources::Locate(f.AssetPath(), {".json"}).empty()) << f.AssetPath();
    EXPECT_FALSE(f.AvatarPath().empty());
    EXPECT_FALSE(f.NameCharacter().empty());
    // Checks both directions: a ranged fighter must have a projectile and a melee one must not.
    EXPECT_EQ(f.ProjectilePath().empty(), melee);
    EXPECT_GT(f.Gem(), 0);
    EXPECT_GT(f.Scale(), 0.0f);
    EXPECT_GT(f.HealthBarOffsetY(), 0.0f);
    EXPECT_GT(f.AttackCircleRadius(), 0.0f);
    EXPECT_GT(f.cooldown, 0.0f);
    // The top tier has no next record to compare with.
    if (Const::IsMaximumCharacterId(f.ID())) continue;
    CharacterConfig::CharacterData next;
    ASSERT_TRUE(fighters->FindCharacter(f.ID() + 1, next));
    // The ratio may lie between 1.8 and 2.2: after a fighter with 100 health, the next tier needs
    // 180 to 220.
    EXPECT_NEAR(static_cast<double>(next.Hp()) / f.Hp(), 2.0, 0.2);
    EXPECT_NEAR(static_cast<double>(next.Atk()) / f.Atk(), 2.0, 0.2);
    EXPECT_GE(next.Gem(), f.Gem());
  }
}

TEST_F(ShippedConfigs, OneBackgroundPerBandCoversEveryLevel) {
  const auto& list = backgrounds->backgrounds;
  ASSERT_FALSE(list.empty());
  std::set<int> ids;
  for (size_t i = 0; i < list.size(); ++i) {
    // Bands start at levels 1, 11, 21 and so on, and the list must be in that order.
    EXPECT_EQ(list[i].LevelUnLock(), 1 + 10 * static_cast<int>(i));
    EXPECT_TRUE(ids.insert(list[i].Id()).second);
    EXPECT_FALSE(list[i].TemplatePath().empty());
    EXPECT_FALSE(list[i].AvartarsPath().empty());
    EXPECT_FALSE(list[i].NameBg().empty());
  }
  EXPECT_GE(static_cast<int>(list.size()) * 10, static_cast<int>(levels->levels.size()));
  EXPECT_TRUE(ids.count(1));  // the first-run record owns background 1
  for (int level = 1; level <= static_cast<int>(levels->levels.size()); ++level) {
    auto* bg = backgrounds->GetBGByCurrentLevel(level);
    ASSERT_NE(bg, nullptr) << level;
    // Integer division finds the start of the band: level 10 gives 9 / 10 * 10 + 1 = 1, level 11
    // gives 10 / 10 * 10 + 1 = 11.
    EXPECT_EQ(bg->LevelUnLock(), (level - 1) / 10 * 10 + 1);
  }
}

// A cautious player: the first-run board, one free fighter on levels 2 and 3,
// then from level 4 every coin spent on the cheaper type before the fight,
// paid only for won levels. Each level must leave that player stronger than
// the enemies, and the enemies must never get weaker.
TEST_F(ShippedConfigs, DifficultyRisesAndStaysWithinReachOfABuyingPlayer) {
  // These are weights, not head counts: fighter 100 counts 1 and ranged fighter 1, one tier up,
  // counts 2. Weights and coins carry over from level to level, so the configs must be walked in
  // order.
  int melee = 1, range = 2;
  double coins = 500;
  int previousEnemies = 0;
  for (const auto& level : levels->levels) {
    const int n = level.Level();
    if (n == 2) ++range;
    if (n == 3) ++melee;
    if (n >= Const::LAST_LEVEL_TUTORIAL) {
      // Buys until even the cheaper type costs more than the coins left; this ends only while
      // prices stay above zero. The price index is one below the weight, so melee weight 1 asks
      // for price 0.
      for (;;) {
        const double melee_price = Const::GetPriceMelee(melee - 1);
        const double range_price = Const::GetPriceRange(range - 1);
        if (std::min(melee_price, range_price) > coins) break;
        if (melee_price <= range_price) {
          coins -= melee_price;
          ++melee;
        } else {
          coins -= range_price;
          ++range;
        }
      }
    }
    const auto [enemyMelee, enemyRange] = EnemyWeight(level);
    const int enemies = enemyMelee + enemyRange;
    SCOPED_TRACE(testing::Message() << "level " << n << ": player " << melee << "+" << range << ", enemies "
                                    << enemyMelee << "+" << enemyRange);
    EXPECT_GE(enemies, previousEnemies);
    // Scaled by ten to stay in integers. The added 10 allows one unit of weight above seven
    // tenths: a player weight of 10 permits 80 / 10 = 8 enemies.
    EXPECT_LE(enemies * 10, (melee + range) * 7 + 10);  // at most 70 % of the player's weight (level 1: 1 vs 3)
    previousEnemies = enemies;
    // Paid after the checks, so a level's reward can only help from the next level on.
    coins += Const::GetWinCoinReward(n);
  }
}

}  // namespace
