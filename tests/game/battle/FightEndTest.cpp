// The start and the end of a fight: the blow that empties a side ends it at
// once, later deaths change nothing, and a fight with an empty side ends at
// the end of its first frame.
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"

namespace board_test {
namespace {

using LevelCellData = KIT::Template::Scripts::GameData::LevelCellData;
// Large enough to kill in one blow: the tests strike each victim once and expect it dead.
constexpr int kKill = 1000000;

// Keeps every winner reported rather than just the last, so a fight that ended twice would show as
// a second entry in the list.
class FightEndTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // IsRunning has to be read inside the handler: by the time the killing blow returns, it is
    // already false.
    manager->OnLastAlive.Add([this](Team team) {
      winners.push_back(team);
      runningAtEnd = manager->IsRunning();
    });
  }
  std::vector<Team> winners;
  bool runningAtEnd = false;
};

TEST_F(FightEndTest, TheKillingBlowEndsTheFightOnceAndStopsTheSurvivors) {
  StartLevel({LevelCellData(0, 0, 100), LevelCellData(4, 0, 0)}, 2);
  std::vector<NewCharacter*> enemies = Fighters(Team::Enemy);
  ASSERT_EQ(enemies.size(), 2u);
  manager->StartBattle();
  EXPECT_TRUE(manager->IsRunning());
  EXPECT_FALSE(manager->CanDragCharacter());

  // Starts false, so the check below also fails if the handler is never called.
  bool dyingWasAliveAtEnd = false;
  manager->OnLastAlive.Add([&](Team) { dyingWasAliveAtEnd = enemies[1]->IsAlive; });
  enemies[0]->TakeDamage(kKill);
  EXPECT_TRUE(winners.empty());
  enemies[1]->TakeDamage(kKill);
  ASSERT_EQ(winners, std::vector<Team>{Team::Player});
  EXPECT_TRUE(runningAtEnd) << "the handlers still see the fight running";
  EXPECT_TRUE(dyingWasAliveAtEnd) << "the end comes inside the blow, before the death goes on";
  EXPECT_FALSE(manager->IsRunning());
  // Nobody struck these fighters; the end of the fight itself clears IsAlive on the winning side.
  for (NewCharacter* survivor : Fighters(Team::Player)) EXPECT_FALSE(survivor->IsAlive);

  // An arrow still in flight kills a player fighter afterwards.
  At(0, 0)->TakeDamage(kKill);
  // With this second death the player side is empty too, which during a fight would report
  // Team::Enemy as winner. The list must still hold its one entry.
  At(4, 0)->TakeDamage(kKill);
  Frames(120);
  EXPECT_EQ(winners.size(), 1u);
}

TEST_F(FightEndTest, TheLastPlayerFighterFallingGivesTheEnemyTheWin) {
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  manager->StartBattle();
  At(0, 0)->TakeDamage(kKill);
  EXPECT_EQ(winners, std::vector<Team>{Team::Enemy});
  EXPECT_FALSE(Fighters(Team::Enemy).front()->IsAlive) << "the surviving enemy is stopped";
}

TEST_F(FightEndTest, AMergeDuringPreparationEndsNothing) {
  StartLevel({LevelCellData(0, 0, 100), LevelCellData(1, 0, 100)}, 1);
  // The merge takes the side from two fighters to one without a fight running, so losing a fighter
  // here must not count as a defeat.
  Drag(Centre(0, 0), Centre(1, 0));
  EXPECT_EQ(manager->Count(Team::Player), 1);
  EXPECT_TRUE(winners.empty());
  EXPECT_FALSE(manager->IsRunning());
}

TEST_F(FightEndTest, AFightWithAnEmptySideEndsAtTheEndOfItsFirstFrame) {
  const struct {
    const char* what;
    std::vector<LevelCellData> board;
    bool killEnemies;
    Team winner;
  } cases[] = {
      {"no enemy left: the player wins", {LevelCellData(0, 0, 100)}, true, Team::Player},
      {"no player fighter: the enemy wins", {}, false, Team::Enemy},
  };
  for (const auto& c : cases) {
    // Both cases run in one fixture, so the first case's winner would otherwise still be listed.
    winners.clear();
    StartLevel(c.board, 1);
    // These deaths come before StartBattle and report no winner; the empty side is noticed only
    // once a frame of the fight has run.
    if (c.killEnemies) {
      for (NewCharacter* enemy : Fighters(Team::Enemy)) enemy->TakeDamage(kKill);
    }
    manager->StartBattle();
    EXPECT_TRUE(winners.empty()) << c.what << ": the caller's own start steps come first";
    Frames(1);
    EXPECT_EQ(winners, std::vector<Team>{c.winner}) << c.what;
    EXPECT_FALSE(manager->IsRunning()) << c.what;
    // The side stays empty in these frames too, so a check repeated each frame would add more
    // winners.
    Frames(10);
    EXPECT_EQ(winners.size(), 1u) << c.what;
  }
}

}  // namespace
}  // namespace board_test
