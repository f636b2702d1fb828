// Where a bought fighter goes, the price weight of the board and the order
// of the team sets after merges and buys.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "BoardFixture.h"
#include "engine/core/Input.h"
#include "game/battle/Cell.h"
#include "game/data/LogSummonCharacterGem.h"

namespace board_test {
namespace {

using Game::Battle::Cell;
using Game::Config::CharacterType;
using LevelCellData = KIT::Template::Scripts::GameData::LevelCellData;
using KIT::Template::Scripts::LogSummonCharacterGem;

class PlacementTest : public BoardTest {};

// Melee fighters fill row 2, the one next to the enemy, from the left; ranged ones fill row 0 from
// the right. With (0, 2) and (1, 2) taken, a melee buy goes to (2, 2).
TEST_F(PlacementTest, ABoughtFighterTakesTheFirstFreeCellOfItsType) {
  const struct {
    CharacterType type;
    int id;
    std::vector<LevelCellData> board;
    Cell expected;
  } cases[] = {
      {CharacterType::Melee, 100, {LevelCellData(0, 2, 100), LevelCellData(1, 2, 100)}, Cell(2, 2)},
      {CharacterType::Range, 0, {LevelCellData(4, 0, 0)}, Cell(3, 0)},
      {CharacterType::Melee, 100, {}, Cell(0, 2)},
      {CharacterType::Range, 0, {}, Cell(4, 0)},
  };
  for (const auto& c : cases) {
    StartLevel(c.board, 1);
    engine::Vector3 position;
    ASSERT_TRUE(manager->NewCharacterTeamPlayer(c.id, c.type, position));
    EXPECT_EQ(position, Centre(c.expected.x, c.expected.y));
    ASSERT_NE(At(c.expected.x, c.expected.y), nullptr);
    EXPECT_EQ(At(c.expected.x, c.expected.y)->Id, c.id);
    // The fighter keeps its own cell besides the grid's slot, and the two have to agree after a
    // buy.
    EXPECT_EQ(At(c.expected.x, c.expected.y)->Cell, c.expected);
  }
}

TEST_F(PlacementTest, EachTypeFillsTheBoardInItsOwnOrderUntilItIsFull) {
  const struct {
    CharacterType type;
    int id;
    std::vector<Cell> order;
  } cases[] = {
      {CharacterType::Melee,
       100,
       {Cell(0, 2), Cell(1, 2), Cell(2, 2), Cell(3, 2), Cell(4, 2), Cell(0, 1), Cell(1, 1), Cell(2, 1), Cell(3, 1),
        Cell(4, 1), Cell(0, 0), Cell(1, 0), Cell(2, 0), Cell(3, 0), Cell(4, 0)}},
      {CharacterType::Range,
       0,
       {Cell(4, 0), Cell(3, 0), Cell(2, 0), Cell(1, 0), Cell(0, 0), Cell(4, 1), Cell(3, 1), Cell(2, 1), Cell(1, 1),
        Cell(0, 1), Cell(4, 2), Cell(3, 2), Cell(2, 2), Cell(1, 2), Cell(0, 2)}},
  };
  for (const auto& c : cases) {
    StartLevel({}, 1);
    for (const Cell& cell : c.order) {
      engine::Vector3 position;
      ASSERT_TRUE(manager->NewCharacterTeamPlayer(c.id, c.type, position));
      EXPECT_EQ(position, Centre(cell.x, cell.y)) << cell.ToString();
      // Checked after each buy: with 11 fighters 4 of the 15 cells are free and the answer is yes,
      // with 12 only 3 are left and it is no.
      EXPECT_EQ(manager->HasMinimumFourSlot(), manager->Count(Team::Player) < 12);
    }
    // A position other than zero shows that a refused buy resets the output.
    engine::Vector3 position(9, 9, 9);
    EXPECT_FALSE(manager->NewCharacterTeamPlayer(c.id, c.type, position));
    EXPECT_EQ(position, engine::Vector3(0, 0, 0));
    EXPECT_EQ(manager->Count(Team::Player), 15);
    EXPECT_FALSE(manager->HasMinimumFourSlot());
  }
}

// During a drag only the body moves, while the grid keeps the fighter's cell. Without that a buy
// could take the cell to which the dragged fighter may still return.
TEST_F(PlacementTest, TheCellOfAFighterDraggedAwayStaysTaken) {
  StartLevel({LevelCellData(0, 2, 100)}, 1);
  NewCharacter* dragged = At(0, 2);
  engine::Input::PointerDown(0, ScreenOf(Centre(0, 2)));
  // Each pointer event gets a frame of its own, so the press has picked the fighter up before the
  // move arrives.
  Frames(1);
  engine::Input::PointerMove(0, ScreenOf(Centre(3, 0)));
  Frames(1);
  ASSERT_NE(dragged->Position(), Centre(0, 2));

  engine::Vector3 position;
  ASSERT_TRUE(manager->NewCharacterTeamPlayer(100, CharacterType::Melee, position));
  // The first melee cell looks empty on screen, but the buy passes it over and takes the next one.
  EXPECT_EQ(position, Centre(1, 2));

  engine::Input::PointerUp(0, ScreenOf(Centre(0, 2)));
  Frames(1);
  EXPECT_EQ(At(0, 2), dragged);
  EXPECT_EQ(dragged->Position(), Centre(0, 2));
}

TEST_F(PlacementTest, PlacementAtAChosenCell) {
  StartLevel({}, 1);
  engine::Vector3 position;
  ASSERT_TRUE(manager->NewCharacterTeamPlayer(5, Cell(3, 1), position));
  // On an empty board (3, 1) comes first for neither type, so the result can only come from the
  // cell that was asked for.
  EXPECT_EQ(position, Centre(3, 1));
  ASSERT_NE(At(3, 1), nullptr);
  EXPECT_EQ(At(3, 1)->Id, 5);
}

TEST_F(PlacementTest, ThePriceWeightSumsTheTiersOfATypeLessTheGemSummons) {
  // A fighter weighs two to the power of its tier, which is the id for ranged fighters and the id
  // less 100 for melee ones; each gem summon takes the weight of its id off again. The first case
  // gives 1 + 2 + 2 - 2 = 3, the third 1 - 2 * 8 = -15 and the fourth 16 - 0 * 16 - 1 * 4 = 12.
  const struct {
    const char* what;
    std::vector<LevelCellData> board;
    std::vector<LogSummonCharacterGem> melee, range;
    int meleeWeight, rangeWeight;
  } cases[] = {
      {"summoned 101 taken off",
       {LevelCellData(0, 0, 100), LevelCellData(1, 0, 101), LevelCellData(2, 0, 101)},
       {{101, 1}},
       {},
       3,
       0},
      {"ranged apart from melee", {LevelCellData(0, 0, 0), LevelCellData(1, 0, 3), LevelCellData(2, 0, 100)}, {}, {}, 1, 9},
      {"no lower bound", {LevelCellData(0, 0, 100)}, {{103, 2}}, {}, -15, 0},
      {"a log of count 0 counts nothing", {LevelCellData(0, 0, 4)}, {}, {{4, 0}, {2, 1}}, 0, 12},
      {"top tiers", {LevelCellData(0, 0, 110), LevelCellData(1, 0, 10)}, {}, {}, 1024, 1024},
      {"summon counts of a damaged save stop at the end of the range",
       {LevelCellData(0, 0, 100)},
       {{110, std::numeric_limits<int32_t>::max()}, {109, std::numeric_limits<int32_t>::max()}},
       {{10, 1 << 21}, {9, 1 << 21}, {8, 1 << 21}},
       std::numeric_limits<int32_t>::min(),
       std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : cases) {
    Data().logsSummonMelee = c.melee;
    Data().logsSummonRange = c.range;
    StartLevel(c.board, 1);
    EXPECT_EQ(manager->GetMultiplePrice(Team::Player, CharacterType::Melee), c.meleeWeight) << c.what;
    // In the last case the ranged summons take off 2^31 + 2^30 + 2^29, which in wrapping 32-bit
    // arithmetic would come out as a positive 2^29; the result has to stop at the lowest value
    // instead.
    EXPECT_EQ(manager->GetMultiplePrice(Team::Player, CharacterType::Range), c.rangeWeight) << c.what;
  }
}

TEST_F(PlacementTest, DestroyedFightersWeighNothingButStillCount) {
  StartLevel({LevelCellData(0, 0, 101), LevelCellData(1, 0, 102)}, 1);
  engine::GameObject::Destroy(&At(0, 0)->gameObject());
  Frames(1);
  // Only the living 102 is weighed, 2^2 = 4; the destroyed 101 would have added 2.
  EXPECT_EQ(manager->GetMultiplePrice(Team::Player, CharacterType::Melee), 4);
  // The set keeps the entry of a destroyed fighter until it is removed, so Count can exceed the
  // number of living fighters that the next line finds.
  EXPECT_EQ(manager->Count(Team::Player), 2);
  EXPECT_EQ(Fighters(Team::Player).size(), 1u);
}

TEST_F(PlacementTest, AMergedFighterAndALaterBuyTakeTheFreedPlacesOfTheSetLatestFirst) {
  StartLevel({LevelCellData(0, 0, 100), LevelCellData(1, 0, 3), LevelCellData(2, 0, 100), LevelCellData(3, 0, 4)}, 1);
  NewCharacter* second = At(1, 0);
  NewCharacter* fourth = At(3, 0);

  // The set holds its fighters at places 0 to 3. The merge frees the occupant's place 0 first and
  // the dragged fighter's place 2 after it, and the merged fighter takes the one freed last, place
  // 2.
  Drag(Centre(2, 0), Centre(0, 0));  // the third onto the first: a merge
  NewCharacter* merged = At(0, 0);
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->Id, 101);
  EXPECT_EQ(Fighters(Team::Player), (std::vector<NewCharacter*>{second, merged, fourth}))
      << "the merged fighter takes the place freed last: the dragged fighter's";

  engine::Vector3 position;
  // Place 0 is the only one still free in the set, so this newest fighter comes first in its
  // order. Its cell on the board is a separate matter: (0, 2), the first one for melee.
  ASSERT_TRUE(manager->NewCharacterTeamPlayer(100, CharacterType::Melee, position));
  NewCharacter* bought = At(0, 2);
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(Fighters(Team::Player), (std::vector<NewCharacter*>{bought, second, merged, fourth}))
      << "the buy takes the occupant's place";
  EXPECT_EQ(manager->FindCharacter(101, Team::Player), std::vector<NewCharacter*>{merged});
}

}  // namespace
}  // namespace board_test
