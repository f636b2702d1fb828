// Whole fights on the game's board with the authored fighters, run to their
// end in the headless backend.
#include <gtest/gtest.h>

#include "MainBoardFixture.h"
#include "content/arrow/ArrowTemplate.h"
#include "engine/core/Template.h"
#include "framework/core/KitPool.h"
#include "game/battle/Const.h"

namespace board_e2e {
namespace {

// One remote level: the level number and the 15 enemy cells, row 5, 4, 3.
std::string Layout(int level, const std::vector<int>& ids) {
  std::string text = std::to_string(level);
  for (int i = 0; i < 15; ++i) text.append(",").append(std::to_string(i < static_cast<int>(ids.size()) ? ids[i] : -1));
  return text;
}

class WholeFightTest : public MainBoardTest {};

TEST_F(WholeFightTest, ALoneStrongFighterBeatsAWeakEnemy) {
  StartLevel({LevelCellData(2, 1, 110)}, Layout(1, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 100}));
  NewCharacter* hero = Fighters(Team::Player).front();
  ASSERT_TRUE(Fight());
  EXPECT_EQ(winners, std::vector<Team>{Team::Player});
  EXPECT_EQ(manager->Count(Team::Enemy), 0);
  EXPECT_EQ(Fighters(Team::Player), std::vector<NewCharacter*>{hero});
  EXPECT_EQ(hero->CurrentHealth, hero->MaxHealth) << "a tier-0 fighter hardly scratches a tier-10 one";
  EXPECT_FALSE(hero->IsAlive) << "stopped as a survivor";
  EXPECT_FALSE(manager->IsRunning());
}

TEST_F(WholeFightTest, TheFirstRunBoardLosesToATopTierEnemy) {
  StartLevel(GameData::CreateGameData().characters,
             Layout(1, {-1, -1, -1, -1, -1, -1, -1, 110, -1, -1, -1, -1, -1, -1, -1}));
  ASSERT_EQ(manager->Count(Team::Player), 2);
  ASSERT_TRUE(Fight());
  EXPECT_EQ(winners, std::vector<Team>{Team::Enemy});
  EXPECT_EQ(manager->Count(Team::Player), 0);
  ASSERT_EQ(Fighters(Team::Enemy).size(), 1u);
  EXPECT_EQ(Fighters(Team::Enemy).front()->Id, 110);
}

TEST_F(WholeFightTest, AFightOfSeveralASideEndsWithOneWinnerAndAConsistentBoard) {
  StartLevel({LevelCellData(0, 0, 2), LevelCellData(4, 0, 3), LevelCellData(1, 2, 103), LevelCellData(2, 2, 102),
              LevelCellData(3, 2, 103), LevelCellData(2, 0, 1)},
             Layout(1, {1, -1, 3, -1, 2, -1, 103, -1, 102, -1, 102, -1, 103, -1, 101}));
  ASSERT_EQ(manager->Count(Team::Player), 6);
  ASSERT_EQ(manager->Count(Team::Enemy), 8);
  ASSERT_TRUE(Fight());
  ASSERT_EQ(winners.size(), 1u);
  const Team winner = winners.front();
  const Team loser = Game::Battle::TeamMethod::ToOpponent(winner);
  EXPECT_EQ(manager->Count(loser), 0);
  const std::vector<NewCharacter*> survivors = Fighters(winner);
  ASSERT_FALSE(survivors.empty());
  EXPECT_EQ(static_cast<int>(survivors.size()), manager->Count(winner));
  for (NewCharacter* survivor : survivors) {
    EXPECT_FALSE(survivor->IsAlive);
    EXPECT_GT(survivor->CurrentHealth, 0);
    EXPECT_EQ(survivor->Team, winner);
  }

  // The dead go their way; nothing ends the fight a second time.
  Frames(6 * 60);
  EXPECT_EQ(winners.size(), 1u);
  EXPECT_EQ(Fighters(winner), survivors);
  int standing = 0;
  for (int i = 0; i < manager->parent->childCount(); ++i) {
    engine::GameObject* child = manager->parent->GetChild(i);
    if (child->activeSelf() && child->GetComponent<NewCharacter>()) ++standing;
  }
  EXPECT_EQ(standing, static_cast<int>(survivors.size())) << "only the survivors still stand on the board";
}

TEST_F(WholeFightTest, TheNextLevelStartsCleanAfterAFight) {
  StartLevel({LevelCellData(2, 1, 110)}, Layout(1, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 100}));
  ASSERT_TRUE(Fight());
  GameData::Instance()->characters = {LevelCellData(2, 1, 110)};
  bool ready = false;
  manager->OnInitLevel.Add([&ready] { ready = true; });
  GameData::Instance()->level = 2;
  manager->Init();
  for (int i = 0; i < 30 && !ready; ++i) Frames(1);
  ASSERT_TRUE(ready);
  EXPECT_TRUE(manager->CanDragCharacter());
  EXPECT_EQ(manager->Count(Team::Player), 1);
  EXPECT_GT(manager->Count(Team::Enemy), 0);
  EXPECT_TRUE(Fighters(Team::Player).front()->IsAlive);
}

// Both sides field the same fifteen fighters, the enemy's the player's
// mirrored across the middle line, so neither side has the better board:
// over many fights each side wins about half. Arrows that miss more often
// flying up the board than down it, or that leave from further forward on
// one side, tip every fight to one side.
TEST_F(WholeFightTest, MirroredFightsAreWonByEachSideAboutHalfTheTime) {
  // Tiers 1 to 4 of both types, mixed over the rows, as in the fight benchmark.
  constexpr int kRows[3][5] = {{1, 101, 2, 102, 3}, {103, 4, 104, 3, 103}, {2, 102, 1, 101, 2}};
  std::vector<LevelCellData> player;
  std::vector<int> enemy;  // rows 5, 4, 3: the player's rows 0, 1, 2 mirrored
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      player.emplace_back(x, y, kRows[y][x]);
      enemy.push_back(kRows[y][x]);
    }
  }
  engine::Log::SetEnabled(false);  // thousands of targeting lines
  // As the entry scene does: arrows and damage numbers come from pools.
  for (const char* path : {Content::ARROW_TEMPLATE, Game::Battle::Const::TEXT_DAMAGE}) {
    KIT::KitPool::RegisterPool(engine::Templates::Find(path), 30);
  }
  constexpr int kFights = 40;
  int playerWins = 0;
  for (int seed = 1; seed <= kFights; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::Random::InitState(static_cast<std::uint64_t>(seed));
    winners.clear();
    StartLevel(player, Layout(1, enemy));
    ASSERT_TRUE(Fight());
    playerWins += winners.front() == Team::Player;
  }
  engine::Log::SetEnabled(true);
  const double share = static_cast<double>(playerWins) / kFights;
  EXPECT_GE(share, 0.35) << playerWins << " of " << kFights;
  EXPECT_LE(share, 0.65) << playerWins << " of " << kFights;
}

}  // namespace
}  // namespace board_e2e
