// Whom a fighter goes for: the nearest living opponent by squared distance,
// ties going to the opponent that comes first in the opponent set's order.
#include <gtest/gtest.h>

#include <vector>

#include "FighterFixture.h"

namespace fighter_test {
namespace {

using engine::Vector3;
using Game::Battle::CharacterEntry;
using Game::Battle::NewCharacter;
using Game::Battle::Team;
using Game::Config::CharacterType;

struct TargetCase {
  const char* name;
  std::vector<Vector3> enemies;  // added in this order
  int dead;                      // index of an enemy that is not alive, or -1
  int expected;                  // index of the target
};

class FighterTargetingTest : public FighterTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(FighterTargetingTest, PicksTheNearestLivingOpponent) {
  const TargetCase& c = GetParam();
  NewCharacter* shooter = Spawn(Team::Player, Vector3(0, 0, 0), {CharacterType::Range});
  Mute(shooter);
  std::vector<NewCharacter*> enemies;
  for (Vector3 p : c.enemies) {
    enemies.push_back(Spawn(Team::Enemy, p, {CharacterType::Range}));
    Mute(enemies.back());
  }
  if (c.dead >= 0) enemies[c.dead]->IsAlive = false;

  manager->StartBattle();

  EXPECT_EQ(shooter->Target.get(), enemies[c.expected]);
  EXPECT_TRUE(shooter->FightingState);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FighterTargetingTest,
    ::testing::Values(TargetCase{"TieGoesToTheFirstInTheSet", {{1, 0}, {-1, 0}, {0, 1}}, -1, 0},
                      TargetCase{"NearerLaterOpponentWins", {{0, 2}, {0, 1.5f}, {0, -1}}, -1, 2},
                      TargetCase{"DepthCounts", {{1, 0, 1}, {0, 1.2f, 0}}, -1, 1},
                      TargetCase{"DeadOpponentIsSkipped", {{0, 1}, {0, 2}}, 0, 1}),
    [](const auto& info) { return info.param.name; });

// A place freed by a removal is taken by the next addition, so the newcomer
// comes first in the set and wins the tie.
TEST_F(FighterTest, TieFollowsTheSetOrderNotTheOrderOfCreation) {
  NewCharacter* shooter = Spawn(Team::Player, Vector3(0, 0, 0), {CharacterType::Range});
  NewCharacter* first = Spawn(Team::Enemy, Vector3(1, 0, 0), {CharacterType::Range});
  NewCharacter* second = Spawn(Team::Enemy, Vector3(-1, 0, 0), {CharacterType::Range});
  manager->RemoveCharacter(first);
  NewCharacter* newcomer = Spawn(Team::Enemy, Vector3(0, -1, 0), {CharacterType::Range});
  for (NewCharacter* f : {shooter, second, newcomer}) Mute(f);

  manager->StartBattle();

  EXPECT_EQ(shooter->Target.get(), newcomer);
}

TEST_F(FighterTest, TargetingOutsideAFightOnlyLogs) {
  NewCharacter* shooter = Spawn(Team::Player, Vector3(0, 0, 0), {CharacterType::Range});
  Spawn(Team::Enemy, Vector3(0, 1, 0), {CharacterType::Range});

  shooter->CheckPosOpponent();

  EXPECT_FALSE(shooter->Target);
  EXPECT_FALSE(shooter->FightingState);
  EXPECT_TRUE(Logged("game non running -> Character"));
}

}  // namespace
}  // namespace fighter_test
