// The level set-up: the spawn routines (one fighter per frame), the
// start-of-level event, the background of the band, the enemy layout with
// its fallbacks, and the saved fighters that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/core/Time.h"
#include "game/battle/Const.h"

namespace board_test {
namespace {

using Cell = Game::Battle::Cell;
using LevelCellData = KIT::Template::Scripts::GameData::LevelCellData;

class LevelSetupTest : public BoardTest {};

// Two spawn routines run side by side, and each handles its first item inside Init and one more in
// each later frame. The layout goes through rows 5, 4 and 3 with five columns each, so the last of
// its 15 cells falls in frame 14 and the event in frame 15. The enemy at column 2, row 3 is the
// 13th cell.
TEST_F(LevelSetupTest, SpawnsOneFighterPerFrameThenRaisesInitLevelRefreshesTheHudAndSendsTheStartEvent) {
  Data().characters = {LevelCellData(2, 0, 100), LevelCellData(1, 0, 1)};
  int initFrame = -1, refreshesAtInit = -1;
  manager->OnInitLevel.Add([&] {
    initFrame = engine::Time::frameCount();
    // The refresh count is copied inside the callback, because after the frame it could no longer
    // tell whether the refresh came before or after the event.
    refreshesAtInit = layoutRefreshes;
  });

  const int setupFrame = engine::Time::frameCount();
  manager->Init();
  EXPECT_EQ(manager->Count(Team::Player), 1) << "the first saved fighter comes inside the set-up";
  EXPECT_EQ(manager->Count(Team::Enemy), 0) << "the layout's first cell (row 5, column 0) is empty";
  Frames(1);
  EXPECT_EQ(manager->Count(Team::Player), 2);

  Frames(13);
  EXPECT_EQ(initFrame, -1);
  // This is the 15th frame since Init: 1 + 13 + 1.
  Frames(1);
  EXPECT_EQ(initFrame - setupFrame, 15) << "a layout of 15 cells takes 15 frames";
  EXPECT_EQ(refreshesAtInit, 0);
  EXPECT_EQ(layoutRefreshes, 1) << "the HUD refreshes right after OnInitLevel";
  EXPECT_EQ(manager->Count(Team::Enemy), 1);
  ASSERT_NE(At(2, 3), nullptr);
  EXPECT_EQ(At(2, 3)->Id, 100);

  Frames(14);  // 0.233 s
  EXPECT_TRUE(analytics.empty());
  // The event is due between 14 and 16 frames after OnInitLevel, so the two checks bracket a delay
  // of about a quarter of a second without fixing the exact frame.
  Frames(2);
  EXPECT_EQ(analytics, std::vector<std::string>{"start_level_001"});
}

// With no saved fighters the player routine has nothing to wait for, yet the empty cells of the
// layout still cost a frame each, so the event stays at frame 15.
TEST_F(LevelSetupTest, AnEmptySavedBoardWaitsForTheEnemiesOnly) {
  int initFrame = -1;
  manager->OnInitLevel.Add([&] { initFrame = engine::Time::frameCount(); });
  const int setupFrame = engine::Time::frameCount();
  manager->Init();
  Frames(20);
  EXPECT_EQ(initFrame - setupFrame, 15);
  EXPECT_EQ(manager->Count(Team::Player), 0);
}

TEST_F(LevelSetupTest, TheStartEventNamesTheLevelInThreeDigitsUpToLevel100) {
  const struct {
    int level;
    std::optional<std::string> event;
  } cases[] = {{7, "start_level_007"}, {12, "start_level_012"}, {100, "start_level_100"}, {101, std::nullopt}};
  for (const auto& c : cases) {
    // Cleared for each case, so that the list holds only what this level sent.
    analytics.clear();
    StartLevel({}, c.level);
    // Enough frames for the delayed event to arrive, which also makes the empty list for level 101
    // mean that nothing was sent, not that it is still to come.
    Frames(20);
    if (c.event) {
      EXPECT_EQ(analytics, std::vector<std::string>{*c.event}) << c.level;
    } else {
      EXPECT_TRUE(analytics.empty()) << c.level;
    }
  }
}

TEST_F(LevelSetupTest, EachBandHasItsBackgroundAndANewLevelRenewsTheBoard) {
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  // These handles are kept across the next set-up; asking them whether they are alive shows that
  // the old objects were destroyed and not merely replaced in the manager.
  engine::Ref<engine::GameObject> firstBackground = manager->background;
  engine::Ref<NewCharacter> firstFighter = At(0, 0);
  ASSERT_TRUE(firstBackground.alive());
  EXPECT_EQ(firstBackground->name(), "Background_1");
  EXPECT_EQ(firstBackground->parent(), &manager->gameObject());

  // Level 11 lies in the next band. The saved board is the same on purpose, so a fighter at (0, 0)
  // proves nothing until it is compared with the old one.
  StartLevel({LevelCellData(0, 0, 100)}, 11);
  ASSERT_TRUE(manager->background.alive());
  EXPECT_EQ(manager->background->name(), "Background_2");
  EXPECT_FALSE(firstBackground.alive());
  EXPECT_FALSE(firstFighter.alive()) << "the old level root takes its fighters along";
  EXPECT_EQ(manager->Count(Team::Player), 1);
  EXPECT_EQ(manager->Count(Team::Enemy), 1);
  ASSERT_NE(At(0, 0), nullptr);
  EXPECT_NE(At(0, 0), firstFighter.get());
}

TEST_F(LevelSetupTest, TheRemoteLayoutComesBeforeTheLevelConfig) {
  // The first number is the level, followed by 15 ids for rows 5, 4 and 3 with columns 0 to 4 in
  // each; -1 leaves a cell empty. The last five put id 5 at (0, 3) and id 105 at (4, 3).
  SetRemoteLevels("1, -1,-1,-1,-1,-1, -1,-1,-1,-1,-1, 5,-1,-1,-1,105");
  StartLevel({}, 1);
  EXPECT_EQ(manager->Count(Team::Enemy), 2);
  ASSERT_NE(At(0, 3), nullptr);
  EXPECT_EQ(At(0, 3)->Id, 5);
  ASSERT_NE(At(4, 3), nullptr);
  EXPECT_EQ(At(4, 3)->Id, 105);
  // The configured level 1 has its enemy here, so an empty cell shows that the remote layout
  // replaces the config and is not merged with it.
  EXPECT_EQ(At(2, 3), nullptr);
}

TEST_F(LevelSetupTest, ALevelFoundNowhereFallsBackToTheFirstConfiguredLevel) {
  StartLevel({}, 0);
  EXPECT_TRUE(Logged("Not found level at 0"));
  EXPECT_EQ(manager->Count(Team::Enemy), 1);
  ASSERT_NE(At(2, 3), nullptr);
  EXPECT_EQ(At(2, 3)->Id, 100);
}

// Level 2 does name an enemy, but its id 999 has no record and so yields no fighter. The fallback
// therefore depends on how many enemies were really created, not on whether the layout has filled
// cells.
TEST_F(LevelSetupTest, AConfiguredLevelWithoutEnemiesFallsBackToTheFirstLevel) {
  // The keys name the row first and the column second, the reverse of At: "c30" is the cell At(0,
  // 3).
  WriteAsset("Configs/LevelConfig.json",
             R"({"levels": [)"
             R"({"level": 1, "coin": 0, "c50": -1, "c51": -1, "c52": -1, "c53": -1, "c54": -1, "c40": -1, "c41": -1,)"
             R"( "c42": -1, "c43": -1, "c44": -1, "c30": 3, "c31": -1, "c32": -1, "c33": -1, "c34": -1},)"
             R"({"level": 2, "coin": 0, "c50": -1, "c51": -1, "c52": -1, "c53": -1, "c54": -1, "c40": -1, "c41": -1,)"
             R"( "c42": -1, "c43": -1, "c44": -1, "c30": -1, "c31": -1, "c32": 999, "c33": -1, "c34": -1}]})");
  // The order counts: the file is written, then read by LoadConfigs, and the manager is rebuilt
  // before the level starts.
  LoadConfigs();
  RebuildManager();
  StartLevel({}, 2);
  EXPECT_TRUE(Logged("level 2 spawns no enemy"));
  EXPECT_EQ(manager->Count(Team::Enemy), 1);
  ASSERT_NE(At(0, 3), nullptr);
  EXPECT_EQ(At(0, 3)->Id, 3);
}

// Level 1 is itself the fallback, so there is no other layout left to try; the set-up must end all
// the same and still place the saved fighters.
TEST_F(LevelSetupTest, LayoutsWithoutAnyEnemyStillSetTheLevelUp) {
  WriteAsset("Configs/LevelConfig.json",
             R"({"levels": [{"level": 1, "coin": 0, "c50": -1, "c51": -1, "c52": -1, "c53": -1, "c54": -1,)"
             R"( "c40": -1, "c41": -1, "c42": -1, "c43": -1, "c44": -1, "c30": -1, "c31": -1, "c32": -1,)"
             R"( "c33": -1, "c34": -1}]})");
  LoadConfigs();
  RebuildManager();
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  EXPECT_TRUE(Logged("level 1 has no enemy in any layout"));
  EXPECT_EQ(manager->Count(Team::Enemy), 0);
  EXPECT_EQ(manager->Count(Team::Player), 1);
}

// A missing background is logged and leaves the handle empty, but it does not stop the fighters
// from being placed.
TEST_F(LevelSetupTest, AnEmptyBackgroundListGivesNoBackground) {
  WriteAsset("Configs/BackgroundConfig.json", R"({"backgrounds": []})");
  LoadConfigs();
  RebuildManager();
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  EXPECT_FALSE(manager->background.alive());
  EXPECT_TRUE(Logged("Background with LevelUnLock 1 not found."));
  EXPECT_EQ(manager->Count(Team::Player), 1);
}

TEST_F(LevelSetupTest, SavedFightersThatCannotStandAreNotCreated) {
  // Saved cells are given as column, row. The player's rows are 0 to 2 and the columns 0 to 4, so
  // (1, 3), (5, 0) and (0, -1) are all refused. The "True" in their logs only says that the cell
  // was made from indices, not that it lies on the board.
  const struct {
    const char* what;
    std::vector<LevelCellData> board;
    std::vector<std::string> logs;
  } cases[] = {
      {"an id without a record",
       {LevelCellData(0, 0, 999)},
       {"error init character: not found id 999", "error create player [999: (0:0)]"}},
      {"a cell in an enemy row", {LevelCellData(1, 3, 100)}, {"error find cell [1:3 - True]", "error create player"}},
      {"a cell off the board", {LevelCellData(5, 0, 100)}, {"error find cell [5:0 - True]"}},
      {"a negative row", {LevelCellData(0, -1, 100)}, {"error find cell [0:-1 - True]"}},
  };
  for (const auto& c : cases) {
    StartLevel(c.board, 1);
    EXPECT_EQ(manager->Count(Team::Player), 0) << c.what;
    for (const std::string& log : c.logs) EXPECT_TRUE(Logged(log)) << c.what << ": " << log;
  }
}

TEST_F(LevelSetupTest, ASecondSavedFighterOnATakenCellIsNotCreated) {
  // The entries are handled in order, so 100 keeps the cell and 3 is refused. The refusal skips
  // that one entry only: 4 still gets its place.
  StartLevel({LevelCellData(2, 0, 100), LevelCellData(2, 0, 3), LevelCellData(3, 0, 4)}, 1);
  EXPECT_EQ(manager->Count(Team::Player), 2);
  ASSERT_NE(At(2, 0), nullptr);
  EXPECT_EQ(At(2, 0)->Id, 100);
  EXPECT_TRUE(Logged("error cell taken [2:0 - True]"));
  EXPECT_TRUE(Logged("error create player [3: (2:0)]"));
  ASSERT_NE(At(3, 0), nullptr);
  EXPECT_EQ(At(3, 0)->Id, 4);
}

TEST_F(LevelSetupTest, ReplayingALevelReusesTheCellsOfTheOldFighters) {
  StartLevel({LevelCellData(2, 0, 100)}, 1);
  // The same frame as the old level's teardown: its fighters still exist.
  StartLevel({LevelCellData(2, 0, 100)}, 1);
  // If the leftover fighter counted as an occupant, its cell would be refused and the new board
  // would be empty.
  EXPECT_EQ(manager->Count(Team::Player), 1);
  EXPECT_FALSE(Logged("error cell taken"));
}

// A fighter that fell in the last fight comes back from the pool as a
// fighter of the next level, at another cell, while the slot of the cell
// where it fell still names it. The next level's fighters take that cell
// all the same: none of the saved board is lost, no enemy is left out.
TEST_F(LevelSetupTest, TheCellWhereAFighterFellIsFreeWhenItComesBackFromThePoolElsewhere) {
  PoolFighters();
  StartLevel({LevelCellData(0, 0, 100)}, 1);  // the enemy of level 1 stands at (2, 3)
  NewCharacter* enemy = Fighters(Team::Enemy).front();
  // The body is compared instead of the fighter's cell or id, since those are what a fighter taken
  // from the pool gets anew.
  const engine::GameObject* body = &enemy->gameObject();
  Fall(enemy);

  // The entry for (4, 0) stands first so that it draws the fallen body from the pool. The slot at
  // (2, 3) then names a living fighter that stands elsewhere, and the level's enemy must still get
  // that cell: asking only whether the named fighter is alive would refuse it.
  StartLevel({LevelCellData(4, 0, 0), LevelCellData(0, 0, 100)}, 1);
  ASSERT_NE(At(4, 0), nullptr);
  ASSERT_EQ(&At(4, 0)->gameObject(), body) << "the fallen enemy comes back as the first fighter spawned";
  EXPECT_EQ(manager->Count(Team::Enemy), 1);
  EXPECT_NE(At(2, 3), nullptr);
  EXPECT_EQ(manager->Count(Team::Player), 2);
  EXPECT_FALSE(Logged("error cell taken"));
}

// Every set-up puts fresh fighters on the board. The grid's record of where
// each fighter stands must not keep the fighters of old levels: each entry
// holds the fighter's whole allocation.
TEST_F(LevelSetupTest, TheGridForgetsTheFightersOfOldLevels) {
  const std::vector<LevelCellData> board = {LevelCellData(0, 0, 1), LevelCellData(1, 1, 101), LevelCellData(2, 2, 2),
                                            LevelCellData(3, 0, 102), LevelCellData(4, 1, 3)};
  // Two boards of 6 rows by 5 columns make 60 entries. Without any clearing, five saved fighters
  // in each of 500 set-ups would leave at least 2500.
  const std::size_t twoBoards = 2 * Game::Battle::Const::MATRIX_ROW * Game::Battle::Const::MATRIX_COL;
  std::size_t largest = 0;
  for (int setup = 0; setup < 500; ++setup) {
    StartLevel(board, 1 + setup % 3);
    // A fatal assertion inside a helper only leaves that helper, so the loop has to stop itself.
    if (HasFatalFailure()) return;
    largest = std::max(largest, manager->matrix->obstacles.size());
    ASSERT_LE(manager->matrix->obstacles.size(), twoBoards) << "after " << setup + 1 << " set-ups";
  }
  std::size_t dead = 0;
  // An expired key is an entry whose fighter is gone; at most one board's worth, 30, may remain.
  for (const auto& [fighter, cell] : manager->matrix->obstacles) dead += fighter.expired();
  EXPECT_LE(dead, static_cast<std::size_t>(Game::Battle::Const::MATRIX_ROW * Game::Battle::Const::MATRIX_COL));
  // Guards against an empty pass: the record must have held at least the five saved fighters at
  // some point.
  EXPECT_GE(largest, board.size());
}

}  // namespace
}  // namespace board_test
